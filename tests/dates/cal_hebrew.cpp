// The Hebrew table: its per-year rows recomputed here from the molad of Tishri and
// the postponement rules, the rows printed calendars give, known dates, month and
// year structure, clamping and arithmetic over leap years.
#include "cal_support.h"

#include "dates/hebrewcalendartable.h"
#include "dates/hebrewyears.h"

#include <cstdint>

using caltest::ymd;

namespace {

class HebrewTable : public caltest::LocaleFixture {
protected:
    TcxHebrewCalendarTable table;
};

// Rosh Hashanah of a Hebrew year as a day count whose weekday is count % 7
// (0 Sunday), with the four postponements applied one after the other.
std::int64_t roshHashanah(std::int64_t year) {
    constexpr std::int64_t partsPerHour = 1080, partsPerDay = 24 * partsPerHour;
    constexpr std::int64_t lunation = 29 * partsPerDay + 12 * partsPerHour + 793;
    // Molad BaHaRaD: day 1 (a Monday) at 5h 204p, hours counted from 18:00.
    constexpr std::int64_t baharad = 1 * partsPerDay + 5 * partsPerHour + 204;
    const auto isLeap = [](std::int64_t y) { return (7 * y + 1) % 19 < 7; };
    const std::int64_t monthsElapsed = (235 * year - 234) / 19;
    const std::int64_t molad = baharad + monthsElapsed * lunation;
    std::int64_t day = molad / partsPerDay;
    const std::int64_t parts = molad % partsPerDay;
    const int weekday = static_cast<int>(day % 7);
    if (parts >= 18 * partsPerHour)
        day += 1; // molad zaken
    else if (!isLeap(year) && weekday == 2 && parts >= 9 * partsPerHour + 204)
        day += 1; // GaTaRaD, then lo ADU moves Wednesday on to Thursday
    else if (isLeap(year - 1) && weekday == 1 && parts >= 15 * partsPerHour + 589)
        day += 1; // BeTUTaKPaT
    const int w = static_cast<int>(day % 7);
    if (w == 0 || w == 3 || w == 5)
        day += 1; // lo ADU rosh
    return day;
}

} // namespace

TEST_F(HebrewTable, EveryRowFollowsFromTheMolad) {
    // Anchor: Rosh Hashanah 5768 fell on Thursday 13 September 2007.
    const std::int64_t anchor = roshHashanah(5768);
    ASSERT_EQ(anchor % 7, 4);
    const std::int64_t anchorDay = std::int64_t(ymd(2007, 9, 13));
    const auto toDateValue = [&](std::int64_t rh) { return rh - anchor + anchorDay; };
    const int types[] = {353, 354, 355, 383, 384, 385};
    for (int year = dates::hebrewFirstYear; year <= dates::hebrewLastYear; ++year) {
        const std::int64_t start = toDateValue(roshHashanah(year));
        const std::int64_t length = toDateValue(roshHashanah(year + 1)) - start;
        int type = 0;
        for (int t = 0; t < 6; ++t)
            if (types[t] == length)
                type = t + 1;
        const dates::HebrewYearRow row = dates::hebrewYears[year - dates::hebrewFirstYear];
        ASSERT_EQ(row.yearType, type) << year;
        // 1 January, counted from 1 Tishri through the months of that year.
        const double jan1 = ymd(year - 3760, 1, 1);
        const TcxEraDateTime r = table.Split(jan1);
        ASSERT_EQ(r.Year, year);
        std::int64_t dayOfYear = r.Day;
        for (int m = 1; m < r.Month; ++m)
            dayOfYear += table.MonthLength(year, m);
        ASSERT_EQ(start + dayOfYear - 1, std::int64_t(jan1)) << year;
        ASSERT_EQ(table.Compose(year, 1, 1), double(start)) << year;
    }
}

TEST_F(HebrewTable, RowsKnownFromPrintedCalendars) {
    struct Row {
        int year, code, type;
    } rows[] = {
        {5343, 7, 3},
        {5344, 17, 3},
        {5345, 0, 4},
        {5346, 11, 2},
        {5347, 21, 6},
        {5768, 23, 4},
        {5997, 3, 3},
        {5998, 14, 2},
        {5999, 24, 6},
        // Years where ICU 72 postpones Rosh Hashanah twice: the molad of 5462, 5560 and
        // 5807 falls on a Sunday, lo ADU moves the new year to Monday, and BeTUTaKPaT
        // (a Monday molad) does not apply after that.
        {5461, 21, 5},
        {5462, 1, 3},
        {5559, 24, 5},
        {5560, 4, 3},
        {5806, 23, 5},
        {5807, 3, 3},
    };
    for (const Row& r : rows) {
        const dates::HebrewYearRow row = dates::hebrewYears[r.year - dates::hebrewFirstYear];
        EXPECT_EQ(row.newYearCode, r.code) << r.year;
        EXPECT_EQ(row.yearType, r.type) << r.year;
    }
}

TEST_F(HebrewTable, KnownDates) {
    struct Case {
        int y, m, d;
        int year, month, day;
    } cases[] = {
        {2008, 1, 1, 5768, 4, 23},  // 23 Tevet
        {2008, 4, 20, 5768, 8, 15}, // Pesach in a leap year: Nisan is month 8
        {2008, 3, 21, 5768, 7, 14}, // Purim in Adar II, the leap month
        {2008, 9, 29, 5768, 13, 29}, {2008, 9, 30, 5769, 1, 1}, // Rosh Hashanah
        {2009, 4, 9, 5769, 7, 15},                              // Pesach in an ordinary year
        {1583, 1, 1, 5343, 4, 7},    {2239, 9, 29, 5999, 13, 29},
    };
    for (const Case& c : cases) {
        const TcxEraDateTime r = table.Split(ymd(c.y, c.m, c.d));
        EXPECT_EQ((std::array{r.Year, r.Month, r.Day}), (std::array{c.year, c.month, c.day}))
            << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(table.Compose(c.year, c.month, c.day), ymd(c.y, c.m, c.d));
    }
}

TEST_F(HebrewTable, RangeAndClamping) {
    EXPECT_EQ(table.FirstDate(), ymd(1583, 1, 1));
    EXPECT_EQ(table.LastDate(), caltest::ymdt(2239, 9, 29, 23, 59, 59, 999));
    EXPECT_EQ(table.FirstYear(), 5343);
    EXPECT_EQ(table.LastYear(), 5999);
    EXPECT_EQ(table.CalendarId(), 8);
    EXPECT_EQ(table.AlgorithmKind(), 3);
    EXPECT_EQ(table.Split(ymd(1500, 6, 1)), table.Split(table.FirstDate()));
    const TcxEraDateTime last = table.Split(ymd(3000, 1, 1));
    EXPECT_EQ(
        (std::array{last.Year, last.Month, last.Day, int(last.Hours), int(last.Milliseconds)}),
        (std::array{5999, 13, 29, 23, 999}));
    EXPECT_EQ(table.Compose(6000, 1, 1), table.FirstDate()); // no row for the year
    // 1 Tishri 6000 has no row: it splits as the last day of the range.
    EXPECT_EQ(table.Split(ymd(2239, 9, 30)).Year, 5999);
}

TEST_F(HebrewTable, MonthsAndYears) {
    EXPECT_EQ(table.MonthCount(5768), 13);
    EXPECT_EQ(table.MonthCount(5769), 12);
    EXPECT_EQ(table.MonthLength(5768, 13), 29);
    EXPECT_EQ(table.MonthLength(5769, 13), 0);
    EXPECT_EQ(table.MonthLength(5768, 0), 0);
    EXPECT_EQ(table.MonthLength(6000, 1), 0);
    EXPECT_EQ(table.YearLength(5768), 383);
    EXPECT_EQ(table.YearLength(5769), 354);
    EXPECT_EQ(table.YearLength(5342), 0);
    EXPECT_EQ(table.WholeWeeksInYear(5768), 54);
    EXPECT_EQ(table.WholeWeeksInYear(5769), 50);
    EXPECT_TRUE(table.IsLeapYearOf(5768));
    EXPECT_FALSE(table.IsLeapYearOf(5769));
    EXPECT_FALSE(table.IsLeapYearOf(6000));
    EXPECT_TRUE(table.IsLeapMonthOf(5768, 7));
    EXPECT_FALSE(table.IsLeapMonthOf(5768, 6));
    EXPECT_FALSE(table.IsLeapMonthOf(5769, 7));
    EXPECT_TRUE(table.IsLeapDayOf(5768, 7, 29));
    EXPECT_FALSE(table.IsLeapDayOf(5768, 7, 30));
    EXPECT_TRUE(table.DayInRange(5768, 13, 29));
    EXPECT_FALSE(table.DayInRange(5769, 13, 1));
    EXPECT_EQ(table.DayNumberInYear(ymd(2008, 9, 29)), 383);
    EXPECT_EQ(table.DefaultWeekStartDay(), 0);
}

TEST_F(HebrewTable, ArithmeticOverLeapYears) {
    // Elul (month 13 of a leap year) plus a year is Elul, month 12.
    EXPECT_EQ(table.PlusYears(table.Compose(5768, 13, 29), 1), table.Compose(5769, 12, 29));
    // Adar II (7) in an ordinary year is Nisan.
    EXPECT_EQ(table.PlusYears(table.Compose(5768, 7, 14), 1), table.Compose(5769, 7, 14));
    // 30 Tishri plus a month: Heshvan has 29 days in a deficient year.
    EXPECT_EQ(table.PlusMonths(table.Compose(5768, 1, 30), 1), table.Compose(5768, 2, 29));
    EXPECT_EQ(table.PlusMonths(table.Compose(5768, 12, 1), 2), table.Compose(5769, 1, 1));
    EXPECT_EQ(table.PlusMonths(table.Compose(5769, 1, 1), -1), table.Compose(5768, 13, 1));
    EXPECT_EQ(table.PlusMonths(table.Compose(5769, 1, 1), 12), table.Compose(5770, 1, 1));
    EXPECT_EQ(table.PlusYears(table.Compose(5999, 1, 1), 1), table.FirstDate());
    EXPECT_EQ(table.PlusDays(table.Split(table.LastDate()), 1), table.LastDate());
    TcxEraDateTime invalid;
    invalid.Year = 5769;
    invalid.Month = 13;
    invalid.Day = 1;
    EXPECT_EQ(table.PlusMonths(invalid, 1), table.FirstDate());
}
