// The calendar's dates: the grid's first and last dates for both week starts,
// selection and the displayed month, arrow steps and the navigation keys.
#include "calendar_fixture.h"
#include "editors/date/calendardates.h"

using calendar_test::ymd;

class CalendarDates : public calendar_test::CalendarFixture {};

TEST_F(CalendarDates, StartsOnToday) {
    const TcxCalendarDates d;
    EXPECT_EQ(d.selectedDate(), ymd(2008, 3, 12));
    EXPECT_EQ(d.firstDate(), ymd(2008, 3, 1));
    EXPECT_EQ(d.lastDayOfMonth(), ymd(2008, 3, 31));
}

TEST_F(CalendarDates, GridStartFollowsTheWeekStart) {
    struct Case {
        const char* locale;
        TDateTime month;
        TDateTime start;
    };
    const Case cases[] = {
        // 1 March 2008 is a Saturday.
        {"ro_RO", ymd(2008, 3, 1), ymd(2008, 2, 25)},
        {"en_US", ymd(2008, 3, 1), ymd(2008, 2, 24)},
        // 1 June 2008 is a Sunday: a whole previous week for a Sunday start.
        {"ro_RO", ymd(2008, 6, 1), ymd(2008, 5, 26)},
        {"en_US", ymd(2008, 6, 1), ymd(2008, 5, 25)},
        // 1 September 2008 is a Monday.
        {"ro_RO", ymd(2008, 9, 1), ymd(2008, 8, 25)},
        {"en_US", ymd(2008, 9, 1), ymd(2008, 8, 31)},
        // 1 February 2009, a Sunday, in a 28-day month.
        {"en_US", ymd(2009, 2, 1), ymd(2009, 1, 25)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.locale << " " << c.month);
        useLocale(c.locale);
        TcxCalendarDates d;
        d.setFirstDate(c.month + 14);
        ASSERT_EQ(d.firstDate(), c.month);
        EXPECT_EQ(d.gridStart(), c.start);
        EXPECT_EQ(d.cellDate(0, 0), c.start);
        EXPECT_EQ(d.gridEnd(), c.start + 41);
        EXPECT_EQ(d.cellDate(6, 5), c.start + 41);
        EXPECT_EQ(d.column(c.start), 0);
    }
}

TEST_F(CalendarDates, SelectionAndTheDisplayedMonth) {
    TcxCalendarDates d;
    // Without bringing into view the month stays.
    EXPECT_TRUE(d.setSelectedDate(ymd(2008, 4, 2), false));
    EXPECT_EQ(d.firstDate(), ymd(2008, 3, 1));
    EXPECT_FALSE(d.setSelectedDate(ymd(2008, 4, 2), true)) << "the same date changes nothing";
    EXPECT_EQ(d.firstDate(), ymd(2008, 3, 1));
    EXPECT_TRUE(d.setSelectedDate(ymd(2010, 7, 20), true));
    EXPECT_EQ(d.firstDate(), ymd(2010, 7, 1));
    // No date selected keeps the month in view.
    EXPECT_TRUE(d.setSelectedDate(NullDate, true));
    EXPECT_EQ(d.selectedDate(), NullDate);
    EXPECT_EQ(d.firstDate(), ymd(2010, 7, 1));
    // Dates the calendar system does not have are ignored.
    EXPECT_FALSE(d.setSelectedDate(NullDate - 1, true));
    EXPECT_FALSE(d.setSelectedDate(dates::lastGregorianDay + 1, true));
    EXPECT_FALSE(d.setFirstDate(dates::firstGregorianDate - 1));
    EXPECT_EQ(d.selectedDate(), NullDate);
    EXPECT_EQ(d.firstDate(), ymd(2010, 7, 1));
}

TEST_F(CalendarDates, ArrowSteps) {
    TcxCalendarDates d;
    const std::pair<int, TDateTime> steps[] = {
        {0, ymd(2008, 2, 1)}, {1, ymd(2008, 3, 1)}, {1, ymd(2008, 4, 1)},
        {2, ymd(2007, 4, 1)}, {3, ymd(2008, 4, 1)}, {3, ymd(2009, 4, 1)},
    };
    for (const auto& [arrow, expected] : steps) {
        d.stepArrow(arrow);
        EXPECT_EQ(d.firstDate(), expected) << "arrow " << arrow;
    }
    // At the first month the calendar system has, stepping back stays there.
    d.setFirstDate(dates::firstGregorianDate);
    d.stepArrow(0);
    EXPECT_EQ(d.firstDate(), dates::firstGregorianDate);
    EXPECT_GE(d.gridStart(), dates::firstGregorianDate - 6);
}

TEST_F(CalendarDates, NavigationKeys) {
    struct Case {
        const char* locale;
        TDateTime from;
        int key;
        Qt::KeyboardModifiers modifiers;
        std::optional<TDateTime> to;
    };
    const TDateTime wed = ymd(2008, 3, 12);
    const Case cases[] = {
        {"ro_RO", wed, Qt::Key_Left, Qt::NoModifier, ymd(2008, 3, 11)},
        {"ro_RO", wed, Qt::Key_Right, Qt::NoModifier, ymd(2008, 3, 13)},
        {"ro_RO", wed, Qt::Key_Up, Qt::NoModifier, ymd(2008, 3, 5)},
        {"ro_RO", wed, Qt::Key_Down, Qt::NoModifier, ymd(2008, 3, 19)},
        {"ro_RO", wed, Qt::Key_Down, Qt::ShiftModifier, ymd(2008, 3, 19)},
        {"ro_RO", wed, Qt::Key_Up, Qt::AltModifier, std::nullopt},
        {"ro_RO", wed, Qt::Key_Down, Qt::AltModifier, std::nullopt},
        {"ro_RO", wed, Qt::Key_PageUp, Qt::NoModifier, ymd(2008, 2, 12)},
        {"ro_RO", wed, Qt::Key_PageDown, Qt::NoModifier, ymd(2008, 4, 12)},
        {"ro_RO", ymd(2008, 3, 31), Qt::Key_PageUp, Qt::NoModifier, ymd(2008, 2, 29)},
        {"ro_RO", ymd(2008, 1, 31), Qt::Key_PageDown, Qt::NoModifier, ymd(2008, 2, 29)},
        {"ro_RO", wed, Qt::Key_Home, Qt::NoModifier, ymd(2008, 3, 10)},
        {"ro_RO", wed, Qt::Key_End, Qt::NoModifier, ymd(2008, 3, 16)},
        {"en_US", wed, Qt::Key_Home, Qt::NoModifier, ymd(2008, 3, 9)},
        {"en_US", wed, Qt::Key_End, Qt::NoModifier, ymd(2008, 3, 15)},
        {"ro_RO", wed, Qt::Key_Home, Qt::ControlModifier, ymd(2008, 3, 1)},
        {"ro_RO", wed, Qt::Key_End, Qt::ControlModifier, ymd(2008, 3, 31)},
        {"ro_RO", ymd(2008, 2, 10), Qt::Key_End, Qt::ControlModifier, ymd(2008, 2, 29)},
        // Ctrl with another modifier is not "Ctrl": the week rule applies.
        {"ro_RO", wed, Qt::Key_Home, Qt::ControlModifier | Qt::ShiftModifier, ymd(2008, 3, 10)},
        {"ro_RO", wed, Qt::Key_A, Qt::NoModifier, std::nullopt},
        {"ro_RO", NullDate, Qt::Key_Right, Qt::NoModifier, std::nullopt},
        {"ro_RO", NullDate, Qt::Key_PageDown, Qt::NoModifier, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.locale << " from " << c.from << " key " << std::hex
                                        << c.key << " modifiers " << c.modifiers.toInt());
        useLocale(c.locale);
        TcxCalendarDates d;
        d.setSelectedDate(c.from, true);
        EXPECT_EQ(d.navigationTarget(c.key, c.modifiers), c.to);
    }
}
