// The base behaviour through the Gregorian table: arithmetic with the end-of-month
// clamp and the FirstDate answers, week starts, range tests, the limits of each table.
#include "cal_support.h"

#include "dates/calendars.h"
#include "dates/converterror.h"
#include "dates/gregoriancalendartable.h"

#include <functional>

using caltest::ymd;
using caltest::ymdt;

namespace {

class GregorianTable : public caltest::LocaleFixture {
protected:
    TcxGregorianCalendarTable table;
};

TcxEraDateTime dayRecord(int year, int month, int day, int hours = 0) {
    TcxEraDateTime r;
    r.Year = year;
    r.Month = month;
    r.Day = day;
    r.Hours = static_cast<std::uint8_t>(hours);
    return r;
}

} // namespace

TEST_F(GregorianTable, ArithmeticClampsAndWeekRulesAtTheBoundaries) {
    struct Case {
        const char* what;
        std::function<double()> actual;
        double expected;
    };
    const Case cases[] = {
        {"31 Jan 2008 + 1 month", [&] { return table.PlusMonths(ymd(2008, 1, 31), 1); },
         ymd(2008, 2, 29)},
        {"31 Jan 2008 + 13 months", [&] { return table.PlusMonths(ymd(2008, 1, 31), 13); },
         ymd(2009, 2, 28)},
        {"31 Jan 2008 - 1 month", [&] { return table.PlusMonths(ymd(2008, 1, 31), -1); },
         ymd(2007, 12, 31)},
        {"29 Feb 2008 + 1 year", [&] { return table.PlusYears(ymd(2008, 2, 29), 1); },
         ymd(2009, 2, 28)},
        {"9999-12-30 + 1 week", [&] { return table.PlusWeeks(ymd(9999, 12, 30), 1); },
         MaxDateValue},
        {"WeekStart(Thu 3 Jan 2008 12:00, Monday)",
         [&] { return table.WeekStart(ymdt(2008, 1, 3, 12, 0), 1); }, ymdt(2007, 12, 31, 12, 0)},
        {"DayInRange(2008, 2, 30)", [&] { return double(table.DayInRange(2008, 2, 30)); }, 0},
        {"DayInRange(2008, 0, 1)", [&] { return double(table.DayInRange(2008, 0, 1)); }, 0},
        {"DayInRange(2008, -1, 1)", [&] { return double(table.DayInRange(2008, -1, 1)); }, 0},
        {"DayInRange(2008, 2, 29)", [&] { return double(table.DayInRange(2008, 2, 29)); }, 1},
        {"week of 31 Dec 2007, Monday, rule 3",
         [&] { return double(table.WeekNumber(1, 3, ymd(2007, 12, 31))); }, 1},
        {"week of 28 Dec 2008, Monday, rule 3",
         [&] { return double(table.WeekNumber(1, 3, ymd(2008, 12, 28))); }, 52},
        {"week of 29 Dec 2008, Monday, rule 3",
         [&] { return double(table.WeekNumber(1, 3, ymd(2008, 12, 29))); }, 1},
        {"week of 1 Jan 2011, Monday, rule 3",
         [&] { return double(table.WeekNumber(1, 3, ymd(2011, 1, 1))); }, 1},
        {"week start of subtype 10",
         [] { return double(CreateCalendarTable(10)->DefaultWeekStartDay()); }, 6},
        {"IsDateInRange(NullDate)", [] { return double(IsDateInRange(NullDate)); }, 1},
        {"IsDateInRange(-657435)", [] { return double(IsDateInRange(-657435.0)); }, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.actual(), c.expected) << c.what;
}

TEST_F(GregorianTable, RangeAndIdentity) {
    EXPECT_EQ(table.FirstDate(), -657434.0);
    EXPECT_EQ(table.LastDate(), MaxDateValue);
    EXPECT_EQ(table.FirstYear(), 100);
    EXPECT_EQ(table.LastYear(), 9999);
    EXPECT_EQ(table.CalendarId(), 1);
    EXPECT_EQ(table.AlgorithmKind(), 1);
    EXPECT_EQ(table.BaseEra().YearShift(), 0);
    EXPECT_EQ(table.Eras().Count(), 0);
    EXPECT_EQ(table.EraAt(2008), -1);
    EXPECT_FALSE(table.YearInRange(99));
    EXPECT_FALSE(table.YearInRange(10000));
    EXPECT_TRUE(table.DateInRange(ymd(2008, 2, 29)));
    EXPECT_FALSE(table.DateInRange(ymd(99, 12, 31)));
}

TEST_F(GregorianTable, ArithmeticKeepsTheTimeOfDay) {
    EXPECT_EQ(table.PlusMonths(ymdt(2008, 1, 31, 18, 0), 1), ymdt(2008, 2, 29, 18, 0));
    EXPECT_EQ(table.PlusYears(ymdt(1899, 12, 29, 6, 0), 1), ymdt(1900, 12, 29, 6, 0));
    // Across day 0 the fraction changes sign but the time stays 06:00.
    EXPECT_EQ(table.PlusDays(table.Split(-1.25), 2), 1.25);
    EXPECT_EQ(table.PlusWeeks(ymdt(1899, 12, 25, 6, 0), 1), ymdt(1900, 1, 1, 6, 0));
    EXPECT_EQ(table.PlusMonths(ymd(2008, 3, 31), -25), ymd(2006, 2, 28));
    EXPECT_EQ(table.PlusMonths(ymd(2008, 12, 15), 1), ymd(2009, 1, 15));
    EXPECT_EQ(table.PlusMonths(ymd(2008, 1, 15), -12), ymd(2007, 1, 15));
}

TEST_F(GregorianTable, ArithmeticOnInvalidRecordsOrOutOfRangeGivesFirstDate) {
    const double first = table.FirstDate();
    const TcxEraDateTime invalid[] = {dayRecord(2008, 2, 30), dayRecord(2008, 13, 1),
                                      dayRecord(50, 1, 1), dayRecord(2008, 0, 5)};
    for (const TcxEraDateTime& r : invalid) {
        EXPECT_EQ(table.PlusMonths(r, 1), first) << r.Month << "/" << r.Day;
        EXPECT_EQ(table.PlusYears(r, 1), first);
        EXPECT_EQ(table.PlusDays(r, 1), first);
        EXPECT_EQ(table.PlusWeeks(r, 1), first);
    }
    EXPECT_EQ(table.PlusYears(ymd(9999, 6, 1), 1), first);
    EXPECT_EQ(table.PlusYears(ymd(2008, 6, 1), -1909), first);
    EXPECT_EQ(table.PlusMonths(ymd(9999, 6, 1), 12), first);
    EXPECT_EQ(table.PlusMonths(ymd(2008, 6, 1), 2000000000), first);
    EXPECT_EQ(table.PlusYears(ymd(2008, 6, 1), -2000000000), first);
    // Days and weeks clamp instead.
    EXPECT_EQ(table.PlusDays(table.Split(ymd(100, 1, 3)), -10), first);
    EXPECT_EQ(table.PlusWeeks(ymd(2008, 1, 1), 2000000000), MaxDateValue);
    EXPECT_EQ(table.PlusWeeks(ymd(2008, 1, 1), -2000000000), first);
}

TEST_F(GregorianTable, ClampKeepsTheTimeOnTheFirstDay) {
    double x = ymdt(100, 1, 1, 12, 0); // -657434.5, after FirstDate in time
    table.ClampDate(x);
    EXPECT_EQ(x, ymdt(100, 1, 1, 12, 0));
    x = ymdt(99, 12, 31, 23, 0);
    table.ClampDate(x);
    EXPECT_EQ(x, table.FirstDate());
    x = 3e6;
    table.ClampDate(x);
    EXPECT_EQ(x, MaxDateValue);
}

TEST_F(GregorianTable, ComposeRefusesImpossibleDates) {
    EXPECT_THROW(table.Compose(2009, 2, 29), EConvertError);
    EXPECT_THROW(table.Compose(2008, 1, 1, 24, 0, 0, 0), EConvertError);
    // Years beyond 16 bits are refused rather than wrapped (70000 would be 4464).
    EXPECT_THROW(table.Compose(70000, 1, 1), EConvertError);
    EXPECT_THROW(table.Compose(-1, 1, 1), EConvertError);
    EXPECT_THROW(table.Split(2009, 2, 29), EConvertError);
    EXPECT_EQ(table.Compose(TcxEraDate{5, 2008, 1, 1}), 39448.0); // the era is ignored
}

TEST_F(GregorianTable, SplitOverloadsAndParts) {
    const TcxEraDateTime r = table.Split(2008, 3, 12, 13, 14, 15, 16);
    EXPECT_EQ(r, (TcxEraDateTime{-1, 2008, 3, 12, 13, 14, 15, 16}));
    EXPECT_EQ(table.Split(2008, 3, 12).Hours, 0);
    EXPECT_EQ(table.YearPart(ymd(2008, 3, 12)), 2008);
    EXPECT_EQ(table.YearPart(TcxEraDate{-1, 1999, 1, 1}), 1999);
    EXPECT_EQ(table.DayNumberInYear(ymd(2008, 3, 1)), 61);
    EXPECT_EQ(table.DayNumberInYear(ymd(2009, 12, 31)), 365);
}

TEST_F(GregorianTable, MonthsYearsAndLeapDays) {
    EXPECT_EQ(table.MonthLength(2008, 2), 29);
    EXPECT_EQ(table.MonthLength(1900, 2), 28);
    EXPECT_EQ(table.MonthLength(2008, 11), 30);
    EXPECT_EQ(table.MonthLength(2008, 13), 31); // no range check
    EXPECT_EQ(table.YearLength(2000), 366);
    EXPECT_EQ(table.YearLength(2100), 365);
    EXPECT_EQ(table.MonthCount(2008), 12);
    EXPECT_TRUE(table.IsLeapMonthOf(2008, 2));
    EXPECT_FALSE(table.IsLeapMonthOf(2008, 3));
    EXPECT_TRUE(table.IsLeapDayOf(2008, 2, 29));
    EXPECT_FALSE(table.IsLeapDayOf(2008, 2, 28));
    EXPECT_FALSE(table.IsLeapDayOf(2009, 2, 29));
}

TEST_F(GregorianTable, WeekStartsAndWholeWeeks) {
    // Saturday 5 January 2008 back to Sunday 30 December 2007 and Saturday itself.
    EXPECT_EQ(table.WeekStart(ymd(2008, 1, 5)), ymd(2007, 12, 30));
    EXPECT_EQ(table.WeekStart(ymd(2008, 1, 5), 6), ymd(2008, 1, 5));
    EXPECT_EQ(table.WeekStart(ymd(2008, 1, 4), 6), ymd(2007, 12, 29));
    EXPECT_EQ(table.WeekStart(table.Split(ymdt(2008, 1, 5, 9, 0))),
              table.Split(ymdt(2007, 12, 30, 9, 0)));
    EXPECT_EQ(table.WeekStart(table.Split(ymd(2008, 1, 5)), 1), table.Split(ymd(2007, 12, 31)));
    EXPECT_EQ(table.DayOfWeekIndex(table.Split(ymd(2008, 3, 12))), 3);
    // 53 when 1 January is the last day of a week, or the one before it in a leap year.
    const std::pair<int, int> sunday[] = {{2005, 53}, {2000, 53}, {2012, 52}, {2008, 52}};
    for (const auto& [year, weeks] : sunday)
        EXPECT_EQ(table.WholeWeeksInYear(year), weeks) << year;
    const auto monday = CreateCalendarTable(9);
    const std::pair<int, int> mondayCases[] = {{2006, 53}, {2011, 52}, {2000, 53}, {2005, 52}};
    for (const auto& [year, weeks] : mondayCases)
        EXPECT_EQ(monday->WholeWeeksInYear(year), weeks) << year;
}

TEST_F(GregorianTable, RebaseWithoutErasKeepsTheYear) {
    int year = 2008, era = -1;
    table.RebaseEra(year, era);
    EXPECT_EQ(year, 2008);
    EXPECT_EQ(era, -1);
    year = 2008, era = 7;
    table.RebaseEra(year, era, 2, 29);
    EXPECT_EQ(year, 2008);
    EXPECT_EQ(era, -1);
}
