// The Hijri table: the leap years of the cycle, year starts against a plain count
// of year lengths from 1 Muharram 1, the two days before it, and its month structure.
#include "cal_support.h"

#include "dates/hijricalendartable.h"

#include <set>

using caltest::ymd;

namespace {

class HijriTable : public caltest::LocaleFixture {
protected:
    TcxHijriCalendarTable table;
};

} // namespace

TEST_F(HijriTable, LeapYearsOfTheCycle) {
    const std::set<int> leap = {2, 5, 7, 10, 13, 15, 18, 21, 24, 26, 29};
    for (int cycle : {0, 1, 47, 322}) {
        for (int n = 1; n <= 30; ++n) {
            const int year = cycle * 30 + n;
            EXPECT_EQ(table.IsLeapYearOf(year), leap.count(n) == 1) << year;
            EXPECT_EQ(table.YearLength(year), leap.count(n) ? 355 : 354) << year;
            EXPECT_EQ(table.MonthLength(year, 12), leap.count(n) ? 30 : 29) << year;
        }
    }
}

TEST_F(HijriTable, YearStartsAgainstAPlainCount) {
    // 1 Muharram 1 of this variant is 0622-07-18; each year then follows the last.
    double start = ymd(622, 7, 18);
    for (int year = 1; year <= 9666; ++year) {
        ASSERT_EQ(table.Compose(year, 1, 1), start) << year;
        const TcxEraDateTime r = table.Split(start - 1);
        if (year > 1) {
            ASSERT_EQ((std::array{r.Year, r.Month, r.Day}),
                      (std::array{year - 1, 12, table.IsLeapYearOf(year - 1) ? 30 : 29}))
                << year;
        }
        start += table.IsLeapYearOf(year) ? 355 : 354;
    }
    EXPECT_EQ(table.Compose(1429, 1, 1), ymd(2008, 1, 9));
}

TEST_F(HijriTable, RangeEndsAndTheDaysBeforeTheFirstYear) {
    EXPECT_EQ(table.FirstDate(), ymd(622, 7, 16));
    EXPECT_EQ(table.LastDate(), ymd(9999, 12, 31));
    const TcxEraDateTime last = table.Split(table.LastDate());
    EXPECT_EQ((std::array{last.Year, last.Month, last.Day}), (std::array{9666, 4, 3}));
    EXPECT_EQ(table.FirstYear(), 1);
    EXPECT_EQ(table.LastYear(), 9666);
    // The first two days of the range split without failing into invalid records.
    for (double x : {ymd(622, 7, 16), ymd(622, 7, 17), ymd(600, 1, 1), NullDate}) {
        const TcxEraDateTime r = table.Split(x);
        EXPECT_FALSE(table.DayInRange(r.Year, r.Month, r.Day)) << x;
        EXPECT_FALSE(table.DateInRange(x)) << x;
    }
    EXPECT_TRUE(table.DateInRange(ymd(622, 7, 18)));
    // A day of the range with a time of day on the negative side keeps its day.
    const double x = caltest::ymdt(1500, 5, 5, 18, 0);
    EXPECT_EQ(table.Compose(table.Split(x)), x);
    EXPECT_EQ(table.Split(x).Hours, 18);
}

TEST_F(HijriTable, MonthStructure) {
    EXPECT_EQ(table.AlgorithmKind(), 2);
    EXPECT_EQ(table.CalendarId(), 6);
    EXPECT_EQ(table.DefaultWeekStartDay(), 6);
    EXPECT_EQ(table.WholeWeeksInYear(1429), 50);
    EXPECT_EQ(table.MonthCount(1429), 12);
    const int lengths[12] = {30, 29, 30, 29, 30, 29, 30, 29, 30, 29, 30, 29};
    for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(table.MonthLength(1429, m), lengths[m - 1]) << m;
    EXPECT_EQ(table.MonthLength(1429, 13), 30);
    EXPECT_EQ(table.MonthLength(1429, 0), 30);
    EXPECT_TRUE(table.IsLeapMonthOf(1428, 12));
    EXPECT_FALSE(table.IsLeapMonthOf(1429, 12));
    EXPECT_TRUE(table.IsLeapDayOf(1428, 12, 30));
    EXPECT_FALSE(table.IsLeapDayOf(1428, 12, 29));
    EXPECT_EQ(table.DayNumberInYear(table.Compose(1428, 12, 30)), 355);
    // Composing an unchecked record follows the month lengths past month 12.
    TcxEraDateTime wild;
    wild.Year = 1429;
    wild.Month = 14;
    wild.Day = 1;
    EXPECT_EQ(table.Compose(wild), table.Compose(1430, 1, 1) + 30);
    wild.Month = 2000000000;
    EXPECT_GT(table.Compose(wild), 1e10);
}

TEST_F(HijriTable, Arithmetic) {
    EXPECT_EQ(table.PlusYears(table.Compose(1428, 12, 30), 1), table.Compose(1429, 12, 29));
    EXPECT_EQ(table.PlusMonths(table.Compose(1429, 1, 30), 1), table.Compose(1429, 2, 29));
    EXPECT_EQ(table.PlusMonths(table.Compose(1429, 1, 30), -1), table.Compose(1428, 12, 30));
    EXPECT_EQ(table.PlusMonths(table.Compose(1, 1, 5), -1), table.FirstDate());
    EXPECT_EQ(table.PlusYears(table.Compose(9666, 4, 1), 0), table.Compose(9666, 4, 1));
    EXPECT_EQ(table.PlusMonths(table.Compose(9666, 4, 1), 1), table.LastDate()); // clamped
}
