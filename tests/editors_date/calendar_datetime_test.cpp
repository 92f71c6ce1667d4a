// The calendar's date-and-time kind: its geometry (as a table over the font
// measurements, and with the pinned font), the tab order through grid, time
// editor and buttons, and what each way of picking hands the owner: a double
// click or Enter keeps the time shown in the time editor, "Now" the clock's
// moment, "OK" the selected day with the editor's time, "Clear" nothing.
// The native look drawn by the current QStyle is compared with the flat one.
#include "calendar_fixture.h"
#include "editors/date/calendarpopup.h"
#include "field_support.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include <cmath>
#include <memory>

using calendar_test::ymd;
using lookandfeel::TRect;

namespace {

constexpr double kHour = 1.0 / 24;
constexpr double kMinute = kHour / 60;

// W0 7, H0 13, 8 points, captions of 30 pixels, a time editor of 60 x 21.
TcxCalendarLayout::Input dateTimeInput() {
    TcxCalendarLayout::Input in;
    in.fontSize = 8;
    in.digitWidth = 7;
    in.digitHeight = 13;
    in.buttonTextHeight = 13;
    in.weekNumberWidth = 8;
    in.widestButtonCaption = 30;
    in.maxMonthWidth = 60;
    in.maxYearWidth = 28;
    in.dateTime = true;
    in.nowVisible = true;
    in.timeEditWidth = 60;
    in.timeEditHeight = 21;
    return in;
}

using field_test::centre;

} // namespace

TEST(CalendarDateTimeLayout, MetricsAndPlaces) {
    const TcxCalendarLayout l(dateTimeInput());
    // b = MulDiv(8, 5, 4) + 1 = 11 (odd), t = (32 - 1 - 21) / 2, m = MulDiv(8, 3, 4).
    EXPECT_EQ(l.bottomHeight(), 32);
    EXPECT_EQ(l.timePartInset(), 5);
    EXPECT_EQ(l.timeMargin(), 6);
    EXPECT_EQ(l.headerHeight(), 18);
    // 16 + 6 * 15 + 18 + 1, the bottom area, then title, margin and half font.
    EXPECT_EQ(l.height(), 185);
    // 185 - 18 - 6 - 32 - 21 - 3 * 5.
    EXPECT_EQ(l.clockSide(), 93);
    EXPECT_EQ(l.timeEditWidth(), 67);
    // 2 * 6 + 175 + 21 + (2 * 5 + 93).
    EXPECT_EQ(l.width(), 311);
    EXPECT_EQ(l.horizontalOffset(), 0);
    EXPECT_EQ(l.titleRect(), (TRect{0, 0, 311, 18}));
    // Everything under the title moves by (m, m + title bottom).
    EXPECT_EQ(l.arrowRect(TcxCalendarLayout::arPrevMonth), (TRect{7, 25, 26, 41}));
    EXPECT_EQ(l.arrowRect(TcxCalendarLayout::arNextYear), (TRect{161, 25, 180, 41}));
    EXPECT_EQ(l.monthCaptionRect(), (TRect{26, 24, 92, 42}));
    EXPECT_EQ(l.headerRect(), (TRect{6, 24, 181, 42}));
    EXPECT_EQ(l.gridRect(), (TRect{6, 43, 181, 150}));
    EXPECT_EQ(l.dayArea(), (TRect{20, 59, 167, 149}));
    EXPECT_EQ(l.monthCaptionHitRect(), (TRect{26, 25, 92, 41}));
    EXPECT_EQ(l.timeEditRect(), (TRect{224, 127, 291, 148}));
    EXPECT_EQ(l.clockRect(), (TRect{207, 29, 300, 122}));
    EXPECT_EQ(l.timeSeparatorX(), 191);
    EXPECT_EQ(l.bottomAreaRect(), (TRect{0, 153, 311, 185}));
    EXPECT_EQ(l.hitTest({20, 59}), (TcxCalendarHit{chpDay, 0, 0}));
}

TEST(CalendarDateTimeLayout, ButtonRows) {
    struct Case {
        const char* what;
        bool today, now, clear;
        int widest;
        int width;
        int offset;
        int lefts[4]; // Today, Now, Clear, OK; -1 hidden
    };
    const Case cases[] = {
        {"all four", true, true, true, 30, 311, 0, {10, 72, 134, 249}},
        {"Clear and OK", false, false, true, 30, 311, 0, {-1, -1, 187, 249}},
        {"OK alone", false, false, false, 30, 311, 0, {-1, -1, -1, 249}},
        {"Today, Clear, OK", true, false, true, 30, 311, 0, {10, -1, 72, 249}},
        // 21 + 4 * (101 + 21) = 509: the offset is halved once more.
        {"wide captions", true, true, true, 80, 509, 49, {10, 122, 234, 397}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto in = dateTimeInput();
        in.todayVisible = c.today;
        in.nowVisible = c.now;
        in.clearVisible = c.clear;
        in.widestButtonCaption = c.widest;
        const TcxCalendarLayout l(in);
        EXPECT_EQ(l.width(), c.width);
        EXPECT_EQ(l.horizontalOffset(), c.offset);
        for (int b = TcxCalendarLayout::lbToday; b <= TcxCalendarLayout::lbOk; ++b) {
            SCOPED_TRACE(b);
            const TRect r = l.buttonRect(b);
            if (c.lefts[b] < 0) {
                EXPECT_TRUE(r.isEmpty());
                continue;
            }
            EXPECT_EQ(r.left, c.lefts[b]);
            EXPECT_EQ(r.top, 159); // 185 - 32 + 1 + 5
            EXPECT_EQ(r.width(), l.buttonWidth() + 1);
            EXPECT_EQ(r.height(), 21);
        }
    }
    // Under the wide row the content is centred by the offset.
    auto in = dateTimeInput();
    in.widestButtonCaption = 80;
    const TcxCalendarLayout wide(in);
    EXPECT_EQ(wide.arrowRect(TcxCalendarLayout::arPrevMonth), (TRect{56, 25, 75, 41}));
    EXPECT_EQ(wide.clockRect().left, 509 - 6 - 5 - 93 - 49);
    EXPECT_EQ(wide.timeEditRect().left, 509 - 54 - 33 - 49);
    EXPECT_EQ(wide.timeSeparatorX(), 230 + 10 + 49);
    // The date kind never shows Now or OK and keeps its own bottom area.
    in.dateTime = false;
    const TcxCalendarLayout date(in);
    EXPECT_TRUE(date.buttonRect(TcxCalendarLayout::lbNow).isEmpty());
    EXPECT_TRUE(date.buttonRect(TcxCalendarLayout::lbOk).isEmpty());
    EXPECT_TRUE(date.timeEditRect().isEmpty());
    EXPECT_EQ(date.bottomHeight(), 30);
}

namespace {

class CalendarDateTime : public calendar_test::CalendarFixture {
protected:
    void SetUp() override {
        CalendarFixture::SetUp();
        m_host.resize(600, 400);
        cal = new TcxPopupCalendar(&m_host);
        cal->setFont(calendar_test::calendarFont());
        cal->setDateButtons({btnClear, btnNow, btnToday});
        cal->setKind(ckDateTime);
        cal->move(0, 0);
        cal->SetSelectedDate(ymd(2008, 3, 12), true);
        cal->setTime(10 * kHour + 30 * kMinute);
        m_host.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_host));
        cal->setFocus();
    }
    void expectPicked(const QSignalSpy& spy, double value) {
        ASSERT_EQ(spy.count(), 1);
        EXPECT_NEAR(spy.at(0).at(0).toDouble(), value, 0.5 / 86400);
    }
    QImage shot() const { return cal->grab().toImage(); }

    QWidget m_host;
    TcxPopupCalendar* cal = nullptr;
};

} // namespace

TEST_F(CalendarDateTime, ChildrenSitWhereTheLayoutPutsThem) {
    const auto& l = cal->layout();
    const QFontMetrics fm(cal->font());
    ASSERT_EQ(fm.horizontalAdvance(QStringLiteral("0")), 7) << "DejaVu Sans at 11 pixels";
    EXPECT_EQ(l.height(), 185);
    EXPECT_EQ(cal->size(), QSize(l.width(), l.height()));
    const QSize te = cal->timeEdit()->sizeHint();
    EXPECT_EQ(l.timeEditWidth(), te.width() + 7);
    EXPECT_EQ(l.clockSide(), 185 - 18 - 6 - 32 - te.height() - 15);
    EXPECT_EQ(cal->timeEdit()->geometry(), l.timeEditRect().toQRect());
    EXPECT_EQ(cal->clock()->geometry(), l.clockRect().toQRect());
    EXPECT_EQ(cal->clock()->geometry().top(), 29);
    TcxButton* buttons[] = {cal->todayButton(), cal->nowButton(), cal->clearButton(),
                            cal->okButton()};
    for (int b = 0; b < 4; ++b) {
        SCOPED_TRACE(b);
        EXPECT_TRUE(buttons[b]->isVisible());
        EXPECT_EQ(buttons[b]->geometry(), l.buttonRect(b).toQRect());
        EXPECT_EQ(buttons[b]->geometry().top(), 159);
    }
    EXPECT_EQ(buttons[0]->geometry().left(), 10);
    EXPECT_EQ(buttons[3]->geometry().right() + 1, l.width() - 10);
    EXPECT_TRUE(cal->okButton()->isDefault());
    EXPECT_EQ(cal->okButton()->text(), "OK");
    EXPECT_EQ(cal->nowButton()->text(), "Now");

    // Back to the date kind: no time part, no Now or OK, the date layout.
    cal->setKind(ckDate);
    EXPECT_FALSE(cal->timeEdit()->isVisible());
    EXPECT_FALSE(cal->clock()->isVisible());
    EXPECT_FALSE(cal->nowButton()->isVisible());
    EXPECT_FALSE(cal->okButton()->isVisible());
    EXPECT_EQ(cal->height(), 156);
    EXPECT_EQ(cal->todayButton()->focusPolicy(), Qt::NoFocus);
}

TEST_F(CalendarDateTime, TabMovesThroughGridTimeEditorAndButtons) {
    QWidget* order[] = {cal->timeEdit()->innerEdit(), cal->todayButton(), cal->nowButton(),
                        cal->clearButton(),           cal->okButton(),    cal};
    ASSERT_EQ(QApplication::focusWidget(), cal);
    for (QWidget* next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->metaObject()->className();
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), cal->okButton());
    // A hidden button is left out.
    cal->setDateButtons({btnClear});
    cal->setFocus();
    QTest::keyClick(cal, Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), cal->clearButton());
}

TEST_F(CalendarDateTime, TypedTimeReachesClockAndPick) {
    QSignalSpy picked(cal, &TcxCustomCalendar::datePicked);
    QLineEdit* editor = cal->timeEdit()->innerEdit();
    editor->setFocus();
    editor->setSelection(0, 1);
    QTest::keyClicks(editor, "0945");
    EXPECT_EQ(cal->timeEdit()->text(), "09:45:00");
    EXPECT_NEAR(cal->clock()->Time(), 9 * kHour + 45 * kMinute, 1e-9);
    // Up on the minutes and Page Down on the hours, then Enter presses OK.
    editor->setSelection(3, 1);
    QTest::keyClick(editor, Qt::Key_Up);
    editor->setSelection(0, 1);
    QTest::keyClick(editor, Qt::Key_PageDown);
    EXPECT_EQ(cal->timeEdit()->text(), "23:46:00");
    QTest::keyClick(editor, Qt::Key_Return);
    expectPicked(picked, ymd(2008, 3, 12) + 23 * kHour + 46 * kMinute);
}

TEST_F(CalendarDateTime, ClickSelectsAndDoubleClickPicksWithTheShownTime) {
    QSignalSpy picked(cal, &TcxCustomCalendar::datePicked);
    QSignalSpy closing(cal, &TcxPopupCalendar::closeRequested);
    const auto& l = cal->layout();
    // 12 March 2008 is a Wednesday; with a Monday week start the 20th sits
    // in column 3 of the fourth row.
    const QPoint day20 = centre(l.cellRect(3, 3));
    QTest::mouseClick(cal, Qt::LeftButton, Qt::NoModifier, day20);
    EXPECT_EQ(cal->SelectedDate(), ymd(2008, 3, 20));
    EXPECT_EQ(picked.count(), 0);
    EXPECT_EQ(closing.count(), 0);
    QTest::mouseDClick(cal, Qt::LeftButton, Qt::NoModifier, day20);
    expectPicked(picked, ymd(2008, 3, 20) + 10 * kHour + 30 * kMinute);
    ASSERT_EQ(closing.count(), 1);
    EXPECT_EQ(closing.at(0).at(0).toInt(), int(ccrAccept));
    // Enter in the grid picks with the time too.
    picked.clear();
    cal->setFocus();
    QTest::keyClick(cal, Qt::Key_Right);
    QTest::keyClick(cal, Qt::Key_Return);
    expectPicked(picked, ymd(2008, 3, 21) + 10 * kHour + 30 * kMinute);
}

TEST_F(CalendarDateTime, DateButtons) {
    QSignalSpy picked(cal, &TcxCustomCalendar::datePicked);
    // Now: the clock's moment (the fixture's clock says 10:20 on 12 March 2008).
    cal->SetSelectedDate(ymd(2008, 4, 2), true);
    QTest::mouseClick(cal->nowButton(), Qt::LeftButton);
    expectPicked(picked, ymd(2008, 3, 12) + 10 * kHour + 20 * kMinute);
    EXPECT_EQ(cal->timeEdit()->text(), "10:20:00");
    EXPECT_NEAR(cal->clock()->Time(), 10 * kHour + 20 * kMinute, 1e-9);

    // OK: the selected day with the time editor's time.
    picked.clear();
    cal->SetSelectedDate(ymd(2008, 5, 7), true);
    cal->setTime(15 * kHour + 45 * kMinute);
    QTest::mouseClick(cal->okButton(), Qt::LeftButton);
    expectPicked(picked, ymd(2008, 5, 7) + 15 * kHour + 45 * kMinute);

    // Today: today with the clock's time.
    picked.clear();
    cal->setTime(8 * kHour);
    QTest::mouseClick(cal->todayButton(), Qt::LeftButton);
    expectPicked(picked, ymd(2008, 3, 12) + 8 * kHour);

    // A day before 30 December 1899 takes its time backwards.
    picked.clear();
    cal->SetSelectedDate(-5, true);
    cal->setTime(6 * kHour);
    QTest::mouseClick(cal->okButton(), Qt::LeftButton);
    expectPicked(picked, -5 - 6 * kHour);

    // Clear: nothing picked, and the month showing today draws it selected.
    picked.clear();
    cal->SetSelectedDate(ymd(2008, 3, 20), true);
    QTest::mouseClick(cal->clearButton(), Qt::LeftButton);
    expectPicked(picked, NullDate);
    EXPECT_EQ(cal->SelectedDate(), NullDate);
    const TRect today = cal->layout().cellRect(2, 2); // Wednesday 12 March
    const QImage img = shot();
    EXPECT_EQ(img.pixelColor(centre(today).x(), today.top + 2), QColor(10, 36, 106));
    // OK with no day selected picks nothing rather than a day 700000 days back.
    picked.clear();
    QTest::mouseClick(cal->okButton(), Qt::LeftButton);
    expectPicked(picked, NullDate);
}

TEST_F(CalendarDateTime, TitleShowsThePickedMoment) {
    const QImage before = shot();
    cal->setTime(22 * kHour);
    const QImage after = shot();
    const TRect title = cal->layout().titleRect();
    EXPECT_NE(before.copy(title.toQRect()), after.copy(title.toQRect()));
    // Only the title band changes with the time (and the time part).
    EXPECT_EQ(before.copy(cal->layout().gridRect().toQRect()),
              after.copy(cal->layout().gridRect().toQRect()));
}

TEST_F(CalendarDateTime, NativeLookFollowsTheStyleAndPalette) {
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    ASSERT_NE(fusion, nullptr);
    cal->setStyle(fusion.get());
    const TRect header = cal->layout().headerRect();
    const QPoint probe(header.left + 40, header.top + 3);
    const QImage flat = shot();
    cal->LookAndFeel().setNativeStyle(true);
    ASSERT_TRUE(cal->okButton()->drawsNatively());
    QPalette palette = fusion->standardPalette();
    cal->setPalette(palette);
    const QImage native = shot();
    EXPECT_NE(native.copy(header.toQRect()), flat.copy(header.toQRect()));
    palette.setColor(QPalette::Button, QColor(30, 160, 30));
    cal->setPalette(palette);
    const QImage green = shot();
    EXPECT_NE(green.pixelColor(probe), native.pixelColor(probe));
    EXPECT_GT(green.pixelColor(probe).green(), green.pixelColor(probe).red() + 40);
}

TEST_F(CalendarDateTime, TabIntoTheTimeEditorTypeAndEnter) {
    QSignalSpy picked(cal, &TcxCustomCalendar::datePicked);
    QTest::keyClick(cal, Qt::Key_Right); // 13 March
    QTest::keyClick(cal, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), cal->timeEdit()->innerEdit());
    QTest::keyClicks(QApplication::focusWidget(), "715");
    EXPECT_EQ(cal->timeEdit()->text(), "07:15:00");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
    expectPicked(picked, ymd(2008, 3, 13) + 7 * kHour + 15 * kMinute);
}

TEST_F(CalendarDateTime, EnterOnAFocusedButtonPressesIt) {
    QSignalSpy picked(cal, &TcxCustomCalendar::datePicked);
    QTest::keyClick(cal, Qt::Key_Tab);                         // time editor
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); // Today
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); // Now
    ASSERT_EQ(QApplication::focusWidget(), cal->nowButton());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    expectPicked(picked, ymd(2008, 3, 12) + 10 * kHour + 20 * kMinute);
}

TEST_F(CalendarDateTime, OwnerSetsTheTimeFormat) {
    useLocale("en_US");
    timeformat::rebuildMasks();
    const int width24 = cal->layout().timeEditWidth();
    cal->setUse24HourFormat(false);
    EXPECT_FALSE(cal->timeEdit()->Properties().Use24HourFormat());
    EXPECT_EQ(cal->timeEdit()->text(), "10:30:00 AM");
    EXPECT_GT(cal->layout().timeEditWidth(), width24);
    EXPECT_EQ(cal->timeEdit()->geometry(), cal->layout().timeEditRect().toQRect());
    cal->setTimeFormat(tfHour);
    EXPECT_EQ(cal->TimeFormat(), tfHour);
    EXPECT_EQ(cal->timeEdit()->text(), "10 AM");
    // The minutes the format hides are kept.
    EXPECT_NEAR(cal->Time(), 10 * kHour + 30 * kMinute, 1e-9);
    timeformat::rebuildMasks();
}
