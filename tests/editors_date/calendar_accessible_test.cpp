// The calendar as a screen reader meets it in process: the table named by the
// month it shows, its caption, the arrows as named buttons that step, the
// column headers with full weekday names and the cells with full dates in the
// locale's calendar; which cell has the focus while the day moves; the cell
// actions that pick or select a day; the named time part of the date-and-time
// kind. (The focus events and the rest over the real accessibility bus:
// tests/e2e/accessibility_e2e_test.cpp.)
#include "calendar_fixture.h"
#include "editors/date/calendaraccessible.h"
#include "editors/date/calendarpopup.h"

#include <QAccessible>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <vector>

QT_BEGIN_NAMESPACE
// Failures show the names as text.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE

using calendar_test::ymd;

namespace {

QAccessibleInterface* childNamed(QAccessibleInterface* parent, QAccessible::Role role,
                                 const QString& name) {
    for (int i = 0; i < parent->childCount(); ++i) {
        QAccessibleInterface* c = parent->child(i);
        if (c && c->role() == role && c->text(QAccessible::Name) == name)
            return c;
    }
    return nullptr;
}

QStringList childNames(QAccessibleInterface* parent, QAccessible::Role role) {
    QStringList names;
    for (int i = 0; i < parent->childCount(); ++i)
        if (QAccessibleInterface* c = parent->child(i); c && c->role() == role)
            names << c->text(QAccessible::Name);
    return names;
}

class CalendarAccessible : public calendar_test::CalendarFixture {
protected:
    void SetUp() override {
        CalendarFixture::SetUp();
        cal = std::make_unique<TcxPopupCalendar>();
        cal->setFont(calendar_test::calendarFont());
        cal->setDate(ymd(2008, 3, 12));
        cal->move(300, 300);
    }
    void TearDown() override {
        cal.reset();
        CalendarFixture::TearDown();
    }
    // Shown as the drop-down shows it: a window that never takes the
    // application's focus, so that Qt announces no focus of its own.
    void show() {
        cal->setAttribute(Qt::WA_ShowWithoutActivating);
        cal->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(cal.get()));
        QApplication::processEvents();
    }
    QWidget* focusStop() const { return cal->window()->focusWidget(); }
    QAccessibleInterface* table() const { return QAccessible::queryAccessibleInterface(cal.get()); }
    QAccessibleInterface* cellOf(TDateTime d) const {
        const int i = int(d - cal->GridStart());
        return table()->tableInterface()->cellAt(i / 7, i % 7);
    }

    std::unique_ptr<TcxPopupCalendar> cal;
};

struct LocaleCase {
    const char* name;
    const char* icuId;
    const char* month;             // the table's name and caption for March 2008
    std::vector<const char*> days; // the column headers, first column first
    const char* wednesday12March;  // that cell's name
    const char* nextMonth;         // the name after the next-month arrow
};

void PrintTo(const LocaleCase& c, std::ostream* os) {
    *os << c.name;
}

class CalendarAccessibleNames : public CalendarAccessible,
                                public ::testing::WithParamInterface<LocaleCase> {};

} // namespace

// The table says which month it shows, each column which weekday it holds and
// each cell its whole date, in the locale's words and calendar system.
TEST_P(CalendarAccessibleNames, TableCaptionHeadersAndCellsSpeakTheLocalesCalendar) {
    const LocaleCase& c = GetParam();
    useLocale(c.icuId);
    cal = std::make_unique<TcxPopupCalendar>();
    cal->setDate(ymd(2008, 3, 12));
    QAccessibleInterface* t = table();
    ASSERT_NE(t, nullptr);
    QAccessibleTableInterface* grid = t->tableInterface();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(t->text(QAccessible::Name), QString::fromUtf8(c.month));
    ASSERT_NE(grid->caption(), nullptr);
    EXPECT_EQ(grid->caption()->text(QAccessible::Name), QString::fromUtf8(c.month));
    EXPECT_EQ(t->indexOfChild(grid->caption()), 0) << "the caption is read first";

    for (int col = 0; col < 7; ++col) {
        const QString day = QString::fromUtf8(c.days[size_t(col)]);
        const QList<QAccessibleInterface*> headers =
            grid->cellAt(3, col)->tableCellInterface()->columnHeaderCells();
        ASSERT_EQ(headers.size(), 1);
        EXPECT_EQ(headers[0]->role(), QAccessible::ColumnHeader);
        EXPECT_EQ(headers[0]->text(QAccessible::Name), day) << col;
        EXPECT_GE(t->indexOfChild(headers[0]), 0) << "the header is in the tree";
        EXPECT_EQ(grid->columnDescription(col), day);
    }
    QAccessibleInterface* selected = grid->selectedCells().value(0);
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(selected->text(QAccessible::Name), QString::fromUtf8(c.wednesday12March));
    EXPECT_EQ(selected, cellOf(ymd(2008, 3, 12)));

    QAccessibleInterface* next = childNamed(t, QAccessible::Button, "Next month");
    ASSERT_NE(next, nullptr);
    next->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(t->text(QAccessible::Name), QString::fromUtf8(c.nextMonth));
    EXPECT_EQ(grid->caption()->text(QAccessible::Name), QString::fromUtf8(c.nextMonth));
}

INSTANTIATE_TEST_SUITE_P(
    Locales, CalendarAccessibleNames,
    ::testing::Values(
        LocaleCase{"Romanian",
                   "ro_RO",
                   "martie 2008",
                   {"luni", "marți", "miercuri", "joi", "vineri", "sâmbătă", "duminică"},
                   "miercuri, 12 martie 2008",
                   "aprilie 2008"},
        LocaleCase{"UnitedStates",
                   "en_US",
                   "March 2008",
                   {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"},
                   "Wednesday, March 12, 2008",
                   "April 2008"},
        LocaleCase{"ThaiBuddhist",
                   "th_TH",
                   "มีนาคม 2551",
                   {"วันอาทิตย์", "วันจันทร์", "วันอังคาร", "วันพุธ", "วันพฤหัสบดี", "วันศุกร์", "วันเสาร์"},
                   "วันพุธที่ 12 มีนาคม พ.ศ. 2551",
                   "เมษายน 2551"},
        // The era as the locale's dates and month-and-year caption write it
        // ("H", not "平成").
        LocaleCase{"JapaneseEra",
                   "ja_JP@calendar=japanese",
                   "H20年3月",
                   {"日曜日", "月曜日", "火曜日", "水曜日", "木曜日", "金曜日", "土曜日"},
                   "H20年3月12日水曜日",
                   "H20年4月"}),
    [](const ::testing::TestParamInfo<LocaleCase>& info) { return std::string(info.param.name); });

// The arrows are buttons named by their steps, two without ArrowsForYear.
TEST_F(CalendarAccessible, ArrowsAreButtonsNamedByTheirSteps) {
    QAccessibleInterface* t = table();
    const QStringList four = {"Previous month", "Next month", "Previous year", "Next year"};
    for (const QString& name : four)
        EXPECT_NE(childNamed(t, QAccessible::Button, name), nullptr) << name.toStdString();
    QAccessibleInterface* previousYear = childNamed(t, QAccessible::Button, "Previous year");
    ASSERT_NE(previousYear, nullptr);
    EXPECT_EQ(previousYear->actionInterface()->actionNames(),
              QStringList{QAccessibleActionInterface::pressAction()});
    previousYear->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(cal->FirstDate(), ymd(2007, 3, 1));
    EXPECT_EQ(cal->SelectedDate(), ymd(2008, 3, 12)) << "an arrow moves the month only";

    cal->setArrowsForYear(false);
    QStringList buttons = childNames(t, QAccessible::Button);
    EXPECT_TRUE(buttons.contains("Previous month"));
    EXPECT_TRUE(buttons.contains("Next month"));
    EXPECT_FALSE(buttons.contains("Previous year"));
    EXPECT_FALSE(buttons.contains("Next year"));
    // Every child is where the table says it is.
    for (int i = 0; i < t->childCount(); ++i)
        EXPECT_EQ(t->indexOfChild(t->child(i)), i) << i;
}

// The cell of the selected day is the focused one while the calendar shows,
// and follows every move of the keys; a month change renames the table. (The
// focus events themselves go over the real bus:
// tests/e2e/accessibility_e2e_test.cpp.)
TEST_F(CalendarAccessible, TheFocusedCellFollowsTheSelectedDayWhileTheCalendarShows) {
    EXPECT_FALSE(cellOf(ymd(2008, 3, 12))->state().focused) << "hidden, nothing has the focus";
    show();
    EXPECT_TRUE(cellOf(ymd(2008, 3, 12))->state().focused);
    QTest::keyClick(cal.get(), Qt::Key_Right);
    QTest::keyClick(cal.get(), Qt::Key_Down);
    EXPECT_FALSE(cellOf(ymd(2008, 3, 12))->state().focused);
    EXPECT_TRUE(cellOf(ymd(2008, 3, 20))->state().focused);
    QTest::keyClick(cal.get(), Qt::Key_PageDown);
    EXPECT_EQ(table()->text(QAccessible::Name), "aprilie 2008");
    QAccessibleInterface* april20 = cellOf(ymd(2008, 4, 20));
    EXPECT_EQ(april20->text(QAccessible::Name), "duminică, 20 aprilie 2008");
    EXPECT_TRUE(april20->state().focused);
    EXPECT_TRUE(april20->state().selected);
    int focused = 0;
    for (int i = 0; i < 42; ++i)
        focused += table()->tableInterface()->cellAt(i / 7, i % 7)->state().focused ? 1 : 0;
    EXPECT_EQ(focused, 1);
}

// With no date selected the calendar shows today as selected: that cell has
// the focus, and none is selected.
TEST_F(CalendarAccessible, WithNoDateTodayHasTheFocus) {
    cal->setDate(NullDate);
    cal->SetFirstDate(ymd(2008, 3, 1));
    show();
    EXPECT_TRUE(cellOf(ymd(2008, 3, 12))->state().focused);
    EXPECT_FALSE(cellOf(ymd(2008, 3, 12))->state().selected);
    EXPECT_EQ(table()->tableInterface()->selectedCellCount(), 0);
}

// A cell's press picks its day as Enter does: the owner is told and the
// drop-down closes with accept. SetFocus only selects it.
TEST_F(CalendarAccessible, ACellsActionPicksItsDayAsEnterDoes) {
    show();
    QSignalSpy picked(cal.get(), &TcxCustomCalendar::datePicked);
    QSignalSpy closed(cal.get(), &TcxPopupCalendar::closeRequested);
    QAccessibleInterface* day = cellOf(ymd(2008, 3, 20));
    QAccessibleActionInterface* actions = day->actionInterface();
    ASSERT_NE(actions, nullptr);
    EXPECT_EQ(actions->actionNames(), (QStringList{QAccessibleActionInterface::pressAction(),
                                                   QAccessibleActionInterface::setFocusAction()}));

    actions->doAction(QAccessibleActionInterface::setFocusAction());
    EXPECT_EQ(cal->SelectedDate(), ymd(2008, 3, 20));
    EXPECT_TRUE(day->state().selected);
    EXPECT_EQ(picked.count(), 0);
    EXPECT_EQ(closed.count(), 0);

    // A grey day of the next month, as a click would pick it.
    QAccessibleInterface* april = table()->tableInterface()->cellAt(5, 6);
    const TDateTime aprilDate = cal->GridStart() + 41;
    april->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_EQ(picked.count(), 1);
    EXPECT_EQ(picked.at(0).at(0).toDouble(), aprilDate);
    ASSERT_EQ(closed.count(), 1);
    EXPECT_EQ(closed.at(0).at(0).toInt(), int(ccrAccept));
    EXPECT_EQ(cal->SelectedDate(), aprilDate);
}

// The date-and-time kind: the time editor and the clock are named children of
// the table beside the buttons, and Tab reaches the time editor; the date kind
// keeps the time editor silent.
TEST_F(CalendarAccessible, TheTimePartIsNamedAndTabReachesIt) {
    // The date kind hides the time editor: it is no child of the table and
    // offers no text whose changes would be announced from outside the tree.
    QAccessibleInterface* hidden = QAccessible::queryAccessibleInterface(cal->timeEdit());
    ASSERT_NE(hidden, nullptr);
    EXPECT_EQ(table()->indexOfChild(hidden), -1);
    EXPECT_EQ(hidden->textInterface(), nullptr);
    EXPECT_EQ(hidden->editableTextInterface(), nullptr);

    cal->setKind(ckDateTime);
    cal->setDateButtons(TDateButtons{btnNow, btnClear, btnToday});
    cal->setTime(0.5);
    QAccessibleInterface* t = table();
    QAccessibleInterface* time = childNamed(t, QAccessible::EditableText, "Time");
    ASSERT_NE(time, nullptr);
    EXPECT_EQ(time->object(), cal->timeEdit());
    EXPECT_EQ(time->textInterface()->text(0, time->textInterface()->characterCount()), "12:00:00");
    QAccessibleInterface* clock = childNamed(t, QAccessible::Graphic, "Clock");
    ASSERT_NE(clock, nullptr);
    EXPECT_EQ(clock->object(), cal->clock());
    for (const char* button : {"Today", "Now", "Clear", "OK"})
        EXPECT_NE(childNamed(t, QAccessible::Button, button), nullptr) << button;

    // Tab goes from the days to the time editor and on through the buttons.
    show();
    cal->setFocus();
    QTest::keyClick(cal.get(), Qt::Key_Tab);
    EXPECT_EQ(focusStop(), cal->timeEdit()->innerEdit());
    EXPECT_TRUE(time->state().focused);
    EXPECT_FALSE(cellOf(ymd(2008, 3, 12))->state().focused) << "the day gave the focus up";
    QTest::keyClick(focusStop(), Qt::Key_Tab);
    EXPECT_EQ(focusStop(), cal->todayButton());
}
