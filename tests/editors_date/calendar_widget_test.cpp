// The calendar widget as the drop-down uses it: mouse picks and closing,
// arrows with repetition, the wheel, hot captions, the keys, the date buttons,
// the month list, and the colours of the painted day cells.
#include "calendar_fixture.h"
#include "dates/datecaptions.h"
#include "editors/date/calendarpopup.h"
#include "editors/date/calendarstrings.h"
#include "editors/date/monthlist.h"
#include "field_support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

using calendar_test::ymd;
using lookandfeel::TRect;

namespace {

using field_test::centre;

// Builds the event with both the local point and its global mapping, then sends it synchronously,
// so the widget has handled it when the call returns. Here button is the one that changed and
// buttons is the state held afterwards.
void sendMouse(QWidget& w, QEvent::Type type, QPoint p, Qt::MouseButton button,
               Qt::MouseButtons buttons) {
    QMouseEvent e(type, QPointF(p), QPointF(w.mapToGlobal(p)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(&w, &e);
}
void press(QWidget& w, QPoint p) {
    sendMouse(w, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
}
// A move with the left button still held, as during a drag.
void dragTo(QWidget& w, QPoint p) {
    sendMouse(w, QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton);
}
// A move with no button held, as when the cursor passes over.
void hover(QWidget& w, QPoint p) {
    sendMouse(w, QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton);
}
void release(QWidget& w, QPoint p) {
    sendMouse(w, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
}
// Press and release at one point with nothing between them, which the calendar treats as a click.
void click(QWidget& w, QPoint p) {
    press(w, p);
    release(w, p);
}
// A vertical wheel turn of delta in angle units, with no pixel delta. In Qt's convention 120 is
// one notch, and a positive value means the wheel turned away from the user.
void wheel(QWidget& w, QPoint p, int delta) {
    QWheelEvent e(QPointF(p), QPointF(w.mapToGlobal(p)), QPoint(), QPoint(0, delta), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&w, &e);
}

// Each test gets a fresh calendar showing March 2008 with 12 March selected, in the fixture's
// ro_RO locale where weeks start on Monday. The spies are created after setDate and show, so
// nothing emitted during set-up is counted.
class CalendarWidget : public calendar_test::CalendarFixture {
protected:
    void SetUp() override {
        CalendarFixture::SetUp();
        cal = std::make_unique<TcxPopupCalendar>();
        cal->setFont(calendar_test::calendarFont());
        cal->setDate(ymd(2008, 3, 12));
        // Away from the resting cursor, which would otherwise enter the calendar.
        cal->move(300, 300);
        cal->show();
        picked = std::make_unique<QSignalSpy>(cal.get(), &TcxCustomCalendar::datePicked);
        closed = std::make_unique<QSignalSpy>(cal.get(), &TcxPopupCalendar::closeRequested);
    }
    // The spies are destroyed first because they watch the calendar, then the calendar, then any
    // calendar string a test replaced.
    void TearDown() override {
        picked.reset();
        closed.reset();
        cal.reset();
        cxResetCalendarStrings();
        CalendarFixture::TearDown();
    }
    QPoint cell(int col, int row) const { return centre(cal->layout().cellRect(col, row)); }
    QPoint arrow(int index) const { return centre(cal->layout().arrowRect(index)); }
    // The single date of the one datePicked signal, or a marker when there was none.
    double pickedDate() const {
        return picked->count() == 1 ? picked->at(0).at(0).toDouble() : -1.0;
    }
    // The reason carried by the single closeRequested signal, or -1 when there was none or more
    // than one. The key table below also uses -1 for no close request.
    int closeReason() const { return closed->count() == 1 ? closed->at(0).at(0).toInt() : -1; }

    std::unique_ptr<TcxPopupCalendar> cal;
    std::unique_ptr<QSignalSpy> picked;
    std::unique_ptr<QSignalSpy> closed;
};

} // namespace

// Grid position (3, 3) is 3 * 7 + 3 = 24 days after 25 February, which in 2008's 29-day February
// is 20 March. The press alone only selects.
TEST_F(CalendarWidget, ClickingADayPicksItAndClosesWithAccept) {
    // March 2008 from Monday: the grid starts on 25 February.
    press(*cal, cell(3, 3));
    EXPECT_EQ(cal->SelectedDate(), ymd(2008, 3, 20));
    EXPECT_TRUE(picked->isEmpty()) << "the pick comes with the release";
    release(*cal, cell(3, 3));
    EXPECT_EQ(pickedDate(), ymd(2008, 3, 20));
    EXPECT_EQ(closeReason(), ccrAccept);
}

// Cell 0,0 is 25 February, a day of the previous month. It is picked directly and the view stays
// on March.
TEST_F(CalendarWidget, AGreyDayOfTheNeighbouringMonthIsPickedWithoutMovingTheMonth) {
    click(*cal, cell(0, 0));
    EXPECT_EQ(pickedDate(), ymd(2008, 2, 25));
    EXPECT_EQ(cal->FirstDate(), ymd(2008, 3, 1));
    EXPECT_EQ(closeReason(), ccrAccept);
}

// A click on the weekday row or the left side strip selects nothing, yet still asks to close with
// accept. The week-number column, once shown, behaves the same.
TEST_F(CalendarWidget, ClicksBesideTheDaysCloseWithoutAPick) {
    const auto& l = cal->layout();
    for (QPoint p : {QPoint(l.dayArea().left + 5, l.gridRect().top + 3), // weekday row
                     QPoint(3, l.dayArea().top + 3)}) {                  // side strip
        picked->clear();
        closed->clear();
        click(*cal, p);
        EXPECT_TRUE(picked->isEmpty());
        EXPECT_EQ(closeReason(), ccrAccept);
    }
    cal->setWeekNumbers(true);
    picked->clear();
    closed->clear();
    click(*cal, centre(cal->layout().weekNumberRect(2)));
    EXPECT_TRUE(picked->isEmpty());
    EXPECT_EQ(closeReason(), ccrAccept);
}

// Cell 1,1 is 25 February + 8 = 4 March and cell 4,2 is + 18 = 14 March. Dragging outside restores
// the owner's date: first the one given to setDate, then whatever the OwnerDate callback returns.
TEST_F(CalendarWidget, DraggingSelectsAndLeavingRestoresTheOwnersDate) {
    press(*cal, cell(1, 1));
    dragTo(*cal, cell(4, 2));
    EXPECT_EQ(cal->SelectedDate(), ymd(2008, 3, 14));
    dragTo(*cal, QPoint(-10, 40));
    EXPECT_EQ(cal->SelectedDate(), ymd(2008, 3, 12)) << "back to the date the owner set";
    cal->OwnerDate = [] { return ymd(2008, 3, 2); };
    dragTo(*cal, cell(4, 2));
    dragTo(*cal, QPoint(cal->width() + 5, 40));
    EXPECT_EQ(cal->SelectedDate(), ymd(2008, 3, 2));
    release(*cal, QPoint(cal->width() + 5, 40));
    EXPECT_TRUE(picked->isEmpty());
    EXPECT_TRUE(closed->isEmpty()) << "a release outside the calendar does nothing";
}

namespace {
// Ends an event loop when the calendar paints a month other than the one it
// showed when the watch began.
class RepaintWithNewMonth : public QObject {
public:
    // The shown month is read once, at construction. The filter never consumes an event, and the
    // destructor removes it so no filter outlives the watch.
    RepaintWithNewMonth(TcxCustomCalendar& calendar, QEventLoop& loop)
        : m_calendar(calendar), m_loop(loop), m_first(calendar.FirstDate()) {
        m_calendar.installEventFilter(this);
    }
    ~RepaintWithNewMonth() override { m_calendar.removeEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        // Any paint after the first date has changed ends the loop, whichever part is being
        // painted.
        if (event->type() == QEvent::Paint && m_calendar.FirstDate() != m_first)
            m_loop.quit();
        return false;
    }

private:
    TcxCustomCalendar& m_calendar;
    QEventLoop& m_loop;
    double m_first;
};
} // namespace

// A press on an arrow steps at once and starts the repeat. Calling repeatTick stands in for one
// timer interval, so each step can be checked without waiting.
TEST_F(CalendarWidget, ArrowsStepOnceAtOnceThenRepeatWhileTheCursorStaysOnAnArrow) {
    using L = TcxCalendarLayout;
    press(*cal, arrow(L::arNextMonth));
    EXPECT_EQ(cal->FirstDate(), ymd(2008, 4, 1));
    EXPECT_TRUE(cal->isRepeating());
    cal->repeatTick();
    EXPECT_EQ(cal->FirstDate(), ymd(2008, 5, 1));
    // The timer repeats whichever arrow the cursor is on.
    dragTo(*cal, arrow(L::arPrevYear));
    EXPECT_EQ(cal->SelectedDate(), ymd(2008, 3, 12)) << "moving with the timer on selects nothing";
    cal->repeatTick();
    // The tick steps with the arrow now under the cursor, a year back from May 2008.
    EXPECT_EQ(cal->FirstDate(), ymd(2007, 5, 1));
    dragTo(*cal, centre(cal->layout().monthCaptionRect()));
    // With the cursor over the caption, a tick changes nothing.
    cal->repeatTick();
    EXPECT_EQ(cal->FirstDate(), ymd(2007, 5, 1));
    dragTo(*cal, arrow(L::arNextYear));
    // The real timer, at 200 ms: the loop runs until the calendar repaints
    // with the next year shown (3 s at most).
    QElapsedTimer t;
    t.start();
    {
        QEventLoop loop;
        RepaintWithNewMonth watch(*cal, loop);
        // The single shot bounds the wait, so a timer that never fires fails the check below
        // instead of hanging.
        QTimer::singleShot(3000, &loop, &QEventLoop::quit);
        loop.exec();
    }
    // One next-year step from May 2007.
    EXPECT_EQ(cal->FirstDate(), ymd(2008, 5, 1));
    // At least 150 ms passed, so the step came from the timer and not from the move onto the
    // arrow.
    EXPECT_GE(t.elapsed(), 150);
    release(*cal, arrow(L::arNextYear));
    EXPECT_FALSE(cal->isRepeating());
    EXPECT_TRUE(closed->isEmpty()) << "releasing an arrow never closes";
    EXPECT_TRUE(picked->isEmpty());
}

// Over the month caption, a positive delta goes back a month and a negative one forward: March to
// February, then twice forward to April. Over the year caption the same signs step years, from
// April 2008 to 2009 and then back twice to 2007.
TEST_F(CalendarWidget, WheelOverTheCaptionsStepsMonthsOrYears) {
    const auto& l = cal->layout();
    wheel(*cal, centre(l.monthCaptionRect()), 120);
    EXPECT_EQ(cal->FirstDate(), ymd(2008, 2, 1));
    wheel(*cal, centre(l.monthCaptionRect()), -120);
    wheel(*cal, centre(l.monthCaptionRect()), -120);
    EXPECT_EQ(cal->FirstDate(), ymd(2008, 4, 1));
    wheel(*cal, centre(l.yearCaptionRect()), -120);
    EXPECT_EQ(cal->FirstDate(), ymd(2009, 4, 1));
    wheel(*cal, centre(l.yearCaptionRect()), 120);
    wheel(*cal, centre(l.yearCaptionRect()), 120);
    EXPECT_EQ(cal->FirstDate(), ymd(2007, 4, 1));
    wheel(*cal, cell(3, 3), 120);
    EXPECT_EQ(cal->FirstDate(), ymd(2007, 4, 1)) << "the day grid ignores the wheel";
}

// hotCaption is 1 for the month caption, 2 for the year caption and 0 elsewhere. Once the
// DroppedDown callback returns false, no caption turns hot.
TEST_F(CalendarWidget, HotCaptionFollowsTheCursorWhileDroppedDown) {
    const auto& l = cal->layout();
    hover(*cal, centre(l.monthCaptionRect()));
    EXPECT_EQ(cal->hotCaption(), 1);
    hover(*cal, centre(l.yearCaptionRect()));
    EXPECT_EQ(cal->hotCaption(), 2);
    hover(*cal, cell(2, 2));
    EXPECT_EQ(cal->hotCaption(), 0);
    cal->DroppedDown = [] { return false; };
    hover(*cal, centre(l.monthCaptionRect()));
    EXPECT_EQ(cal->hotCaption(), 0);
}

// Right moves a day. Page Down moves a month and the view follows to April. Ctrl+End goes to the
// last day of the shown month. Down from 30 April moves a week into May, which scrolls the view
// again. None of these keys picks or closes.
TEST_F(CalendarWidget, KeysMoveTheSelectionAndBringItIntoView) {
    QTest::keyClick(cal.get(), Qt::Key_Right);
    EXPECT_EQ(cal->SelectedDate(), ymd(2008, 3, 13));
    QTest::keyClick(cal.get(), Qt::Key_PageDown);
    EXPECT_EQ(cal->SelectedDate(), ymd(2008, 4, 13));
    EXPECT_EQ(cal->FirstDate(), ymd(2008, 4, 1));
    QTest::keyClick(cal.get(), Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(cal->SelectedDate(), ymd(2008, 4, 30));
    QTest::keyClick(cal.get(), Qt::Key_Down);
    EXPECT_EQ(cal->SelectedDate(), ymd(2008, 5, 7));
    EXPECT_EQ(cal->FirstDate(), ymd(2008, 5, 1));
    EXPECT_TRUE(picked->isEmpty());
    EXPECT_TRUE(closed->isEmpty());
}

// Each row presses one key, then checks the close reason, whether a pick came with it, and that
// the selection is still 12 March. Alt+F4 is left alone and asks for no close at all.
TEST_F(CalendarWidget, KeysThatCloseTheDropDown) {
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        int reason; // -1: no close request
        bool picks;
    };
    const Case cases[] = {
        {Qt::Key_Return, Qt::NoModifier, ccrAccept, true},
        {Qt::Key_Enter, Qt::KeypadModifier, ccrAccept, true},
        {Qt::Key_Escape, Qt::NoModifier, ccrCancel, false},
        {Qt::Key_Down, Qt::AltModifier, ccrToggle, false},
        {Qt::Key_Up, Qt::AltModifier, ccrToggle, false},
        {Qt::Key_F4, Qt::NoModifier, ccrToggle, false},
        {Qt::Key_F4, Qt::AltModifier, -1, false},
    };
    for (const Case& c : cases) {
        // The trace shows the key code in hex and the modifier bits.
        SCOPED_TRACE(testing::Message() << std::hex << c.key << " " << c.modifiers.toInt());
        picked->clear();
        closed->clear();
        QTest::keyClick(cal.get(), Qt::Key(c.key), c.modifiers);
        EXPECT_EQ(closeReason(), c.reason);
        EXPECT_EQ(picked->count(), c.picks ? 1 : 0);
        if (c.picks) {
            EXPECT_EQ(pickedDate(), ymd(2008, 3, 12));
        }
        EXPECT_EQ(cal->SelectedDate(), ymd(2008, 3, 12));
    }
}

// Tab and Backtab each emit tabPressed with a flag telling whether a value went with it. Without
// the PostPopupValueOnTab callback the flag is false and nothing is picked; with it, 12 March is
// picked. Neither key asks to close, leaving that to the owner.
TEST_F(CalendarWidget, TabPicksOnlyWithPostPopupValueOnTabAndHandsTheKeyToTheOwner) {
    QSignalSpy tabs(cal.get(), &TcxPopupCalendar::tabPressed);
    QTest::keyClick(cal.get(), Qt::Key_Tab);
    ASSERT_EQ(tabs.count(), 1);
    EXPECT_FALSE(tabs.at(0).at(0).toBool());
    EXPECT_TRUE(picked->isEmpty());
    cal->PostPopupValueOnTab = [] { return true; };
    QTest::keyClick(cal.get(), Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(tabs.count(), 2);
    EXPECT_TRUE(tabs.at(1).at(0).toBool());
    EXPECT_EQ(pickedDate(), ymd(2008, 3, 12));
    EXPECT_TRUE(closed->isEmpty());
}

// Today is the fixture's clock date, so picking it from a January 2007 view also moves the view to
// March 2008.
TEST_F(CalendarWidget, TodayPicksTodayAndBringsItIntoView) {
    cal->setDate(ymd(2007, 1, 5));
    ASSERT_EQ(cal->FirstDate(), ymd(2007, 1, 1));
    QTest::mouseClick(cal->todayButton(), Qt::LeftButton);
    EXPECT_EQ(pickedDate(), ymd(2008, 3, 12));
    EXPECT_EQ(cal->SelectedDate(), ymd(2008, 3, 12));
    EXPECT_EQ(cal->FirstDate(), ymd(2008, 3, 1));
    EXPECT_EQ(closeReason(), ccrAccept);
}

// Clear emits clearPressed, picks NullDate and clears the selection, while the view stays on
// March.
TEST_F(CalendarWidget, ClearPicksNoDate) {
    QSignalSpy cleared(cal.get(), &TcxCustomCalendar::clearPressed);
    QTest::mouseClick(cal->clearButton(), Qt::LeftButton);
    EXPECT_EQ(cleared.count(), 1);
    EXPECT_EQ(pickedDate(), NullDate);
    EXPECT_EQ(cal->SelectedDate(), NullDate);
    EXPECT_EQ(cal->FirstDate(), ymd(2008, 3, 1));
    EXPECT_EQ(closeReason(), ccrAccept);
}

// The Today and Clear labels come from the calendar strings, and Today does not take Tab focus
// here. A replaced string shows after setDateButtons, and a single visible button sits at (width -
// buttonWidth) / 2.
TEST_F(CalendarWidget, ButtonsFollowDateButtonsAndTheirResourceStrings) {
    EXPECT_EQ(cal->todayButton()->text(), "Today");
    EXPECT_EQ(cal->clearButton()->text(), "Clear");
    EXPECT_FALSE(cal->todayButton()->focusPolicy() & Qt::TabFocus);
    cxSetCalendarString(cxSDatePopupToday, QStringLiteral("Astazi"));
    cal->setDateButtons({btnToday, btnOk});
    EXPECT_EQ(cal->todayButton()->text(), "Astazi");
    EXPECT_TRUE(cal->todayButton()->isVisible());
    EXPECT_FALSE(cal->clearButton()->isVisible());
    EXPECT_EQ(cal->todayButton()->geometry(), cal->layout().todayButtonRect().toQRect());
    EXPECT_EQ(cal->todayButton()->x(), (cal->width() - cal->layout().buttonWidth()) / 2);
}

// Pressing the month caption opens the month list in press-and-drag mode with seven months around
// March. The top item is December 2007, three months back, so March is item 3.
TEST_F(CalendarWidget, MonthListInPressAndDragModeShowsTheMonthUnderTheReleasedMouse) {
    const QPoint caption = centre(cal->layout().monthCaptionRect());
    press(*cal, caption);
    TcxMonthListBox* list = cal->monthList();
    ASSERT_TRUE(cal->isMonthListShowing());
    EXPECT_FALSE(list->clickMode());
    EXPECT_EQ(list->itemCount(), 7);
    EXPECT_EQ(list->itemHeight(), cal->layout().headerHeight() - 2);
    // The list is six columns of 21 plus 2 wide, and seven items plus 2 high.
    EXPECT_EQ(list->size(), QSize(6 * 21 + 2, 7 * list->itemHeight() + 2));
    EXPECT_EQ(list->topDate(), ymd(2007, 12, 1));
    EXPECT_EQ(list->itemText(3), MonthYearText(&cal->dates().table(), ymd(2008, 3, 1)));
    // Centred on the caption.
    EXPECT_EQ(list->geometry().center().x() / 2, cal->mapToGlobal(caption).x() / 2);

    // The calendar keeps the mouse during the drag, so points inside the list are mapped through
    // global coordinates into calendar coordinates before being sent to the calendar.
    const auto toCalendar = [&](QPoint inList) {
        return cal->mapFromGlobal(list->mapToGlobal(inList));
    };
    // y = 5 * itemHeight + 3 lies inside item 5.
    dragTo(*cal, toCalendar(QPoint(10, 5 * list->itemHeight() + 3)));
    EXPECT_EQ(list->hotItem(), 5);
    EXPECT_FALSE(list->isScrolling());

    // Above the list it scrolls back, faster the farther the cursor is.
    dragTo(*cal, toCalendar(QPoint(10, -2)));
    EXPECT_EQ(list->hotItem(), -1);
    EXPECT_EQ(list->scrollDirection(), -1);
    EXPECT_TRUE(list->isScrolling());
    // Just above the list the scroll interval is 500 ms; beyond two item heights it drops to 100,
    // and ten item heights away to 50.
    EXPECT_EQ(list->scrollInterval(), 500);
    dragTo(*cal, toCalendar(QPoint(10, -2 * list->itemHeight() - 1)));
    EXPECT_EQ(list->scrollInterval(), 100);
    dragTo(*cal, toCalendar(QPoint(10, -10 * list->itemHeight())));
    EXPECT_EQ(list->scrollInterval(), 50);
    // One tick scrolls the list a month back, from December to November 2007.
    list->scrollTick();
    EXPECT_EQ(list->topDate(), ymd(2007, 11, 1));
    dragTo(*cal, toCalendar(QPoint(list->width() + 5, 10)));
    EXPECT_FALSE(list->isScrolling()) << "beside the list the scrolling stops";

    dragTo(*cal, toCalendar(QPoint(10, 5 * list->itemHeight() + 3)));
    // Releasing over item 5, counted from the new top of November 2007, shows April 2008. It
    // closes the list without a pick or a close request.
    release(*cal, toCalendar(QPoint(10, 5 * list->itemHeight() + 3)));
    EXPECT_FALSE(cal->isMonthListShowing());
    EXPECT_EQ(cal->FirstDate(), ymd(2008, 4, 1)) << "item 5 from November 2007";
    EXPECT_TRUE(picked->isEmpty());
    EXPECT_TRUE(closed->isEmpty());
}

// Without years, the list holds the twelve months of the shown year with January first, and a
// press then release on the caption leaves it open in click mode. While it shows, Enter picks
// nothing and the first Escape only closes the list; the second Escape cancels the drop-down.
TEST_F(CalendarWidget, EscapeClosesOnlyAClickModeMonthList) {
    cal->setYearsInMonthList(false);
    press(*cal, centre(cal->layout().monthCaptionRect()));
    release(*cal, centre(cal->layout().monthCaptionRect()));
    TcxMonthListBox* list = cal->monthList();
    ASSERT_TRUE(cal->isMonthListShowing());
    EXPECT_TRUE(list->clickMode());
    EXPECT_EQ(list->itemCount(), 12);
    EXPECT_EQ(list->topDate(), ymd(2008, 1, 1));
    EXPECT_EQ(list->itemText(0), MonthNameText(cal->dates().table(), ymd(2008, 1, 1)));
    QTest::keyClick(cal.get(), Qt::Key_Return);
    EXPECT_TRUE(picked->isEmpty()) << "Enter waits while the list shows";
    QTest::keyClick(cal.get(), Qt::Key_Escape);
    EXPECT_FALSE(cal->isMonthListShowing());
    EXPECT_TRUE(closed->isEmpty());
    EXPECT_EQ(cal->FirstDate(), ymd(2008, 3, 1));
    QTest::keyClick(cal.get(), Qt::Key_Escape);
    EXPECT_EQ(closeReason(), ccrCancel);

    // A click on an item shows that month of the displayed year.
    press(*cal, centre(cal->layout().monthCaptionRect()));
    ASSERT_TRUE(cal->isMonthListShowing());
    // Item 7 counted from January is August. These events go straight to the list, which handles
    // the hover and the release itself.
    const QPoint item(10, 7 * list->itemHeight() + 3);
    sendMouse(*list, QEvent::MouseMove, item, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(list->hotItem(), 7);
    sendMouse(*list, QEvent::MouseButtonRelease, item, Qt::LeftButton, Qt::NoButton);
    EXPECT_FALSE(cal->isMonthListShowing());
    EXPECT_EQ(cal->FirstDate(), ymd(2008, 8, 1));
}

// The calendar is rendered at its own size and pixels are compared exactly against the pinned
// classic palette. The selected cell's interior is the highlight colour. Today's cell is white
// inside with a (128, 0, 0) corner pixel, and an ordinary cell is the window colour.
TEST_F(CalendarWidget, PaintedCellsUseTheSelectionAndTodayColours) {
    cal->SetSelectedDate(ymd(2008, 3, 20), false);
    QImage image(cal->size(), QImage::Format_RGB32);
    cal->render(&image);
    const auto& l = cal->layout();
    const TRect selected = l.cellRect(3, 3); // 20 March
    const TRect today = l.cellRect(2, 2);    // 12 March
    EXPECT_EQ(QColor(image.pixel(selected.left + 1, selected.top + 1)), QColor(10, 36, 106));
    EXPECT_EQ(QColor(image.pixel(today.left, today.top)), QColor(128, 0, 0));
    EXPECT_EQ(QColor(image.pixel(today.left + 1, today.top + 1)), QColor(255, 255, 255));
    const TRect other = l.cellRect(4, 4);
    EXPECT_EQ(QColor(image.pixel(other.left + 1, other.top + 1)), QColor(255, 255, 255));
    // Header in the button face with a button-text line along its bottom row.
    EXPECT_EQ(QColor(image.pixel(l.monthCaptionRect().left + 1, 2)), QColor(212, 208, 200));
    EXPECT_EQ(QColor(image.pixel(l.monthCaptionRect().left + 1, l.headerRect().bottom - 1)),
              QColor(0, 0, 0));
    // The weekday row separator: shadow, then window colour below it.
    const int y = l.gridRect().top + l.weekdayRowHeight() - 2;
    EXPECT_EQ(QColor(image.pixel(l.dayArea().left + 2, y)), QColor(128, 128, 128));
    EXPECT_EQ(QColor(image.pixel(l.dayArea().left + 2, y + 1)), QColor(255, 255, 255));

    // With no date selected, today's cell is drawn as the selected one.
    cal->SetSelectedDate(NullDate);
    cal->render(&image);
    // Today's interior turns to the highlight while its corner keeps the same colour, and 20 March
    // goes back to the window colour.
    EXPECT_EQ(QColor(image.pixel(today.left + 1, today.top + 1)), QColor(10, 36, 106));
    EXPECT_EQ(QColor(image.pixel(today.left, today.top)), QColor(128, 0, 0));
    EXPECT_EQ(QColor(image.pixel(selected.left + 1, selected.top + 1)), QColor(255, 255, 255));
}
