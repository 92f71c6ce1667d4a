// The era tables: Japanese eras and their boundaries, the one-era Taiwan, Korean
// and Thai calendars, rebasing and arithmetic across era changes, out-of-range days.
#include "cal_support.h"

#include "dates/calendars.h"
#include "dates/japanesecalendartable.h"

using caltest::ymd;

namespace {

class EraTables : public caltest::LocaleFixture {};

TcxEraDateTime record(int era, int year, int month, int day) {
    TcxEraDateTime r;
    r.Era = era;
    r.Year = year;
    r.Month = month;
    r.Day = day;
    return r;
}

} // namespace

// Calendar 3 counts Japanese eras by index 0 to 4, and days before Meiji fall to era -1, counted
// in the base era. For example, 1868-09-07 is 1868 - 2018 = -150. Calendar 4 gives 1911-12-31 year
// 1911 - 1911 = 0. Korean years are the Gregorian year plus 2333 and Thai years plus 543.
TEST_F(EraTables, SplitAcrossEraBoundaries) {
    struct Case {
        int calendarId;
        int y, m, d;
        int era, year;
        bool inRange;
    } cases[] = {
        {3, 1868, 9, 7, -1, -150, false}, // before Meiji: base era (Reiwa) years
        {3, 1868, 9, 8, 0, 1, true},      {3, 1912, 7, 29, 0, 45, true},
        {3, 1912, 7, 30, 1, 1, true},     {3, 1926, 12, 24, 1, 15, true},
        {3, 1926, 12, 25, 2, 1, true},    {3, 1989, 1, 7, 2, 64, true},
        {3, 1989, 1, 8, 3, 1, true},      {3, 2008, 1, 1, 3, 20, true},
        {3, 2019, 4, 30, 3, 31, true},    {3, 2019, 5, 1, 4, 1, true},
        {3, 9999, 12, 31, 4, 7981, true}, {4, 1911, 12, 31, -1, 0, false},
        {4, 1912, 1, 1, 0, 1, true},      {4, 2008, 1, 1, 0, 97, true},
        {4, 9999, 12, 31, 0, 8088, true}, {5, 2008, 1, 1, 0, 4341, true},
        {5, 1, 1, 1, 0, 2334, true},      {7, 2008, 1, 1, 0, 2551, true},
        {7, 1, 1, 1, 0, 544, true},       {7, 9999, 12, 31, 0, 10542, true},
    };
    // Each row checks Split and DateInRange. Only for in-range days does it also check that
    // Compose turns the split record back into the same date value, since composing an
    // out-of-range record yields FirstDate instead.
    for (const Case& c : cases) {
        const auto table = CreateCalendarTable(c.calendarId);
        const TcxEraDateTime r = table->Split(ymd(c.y, c.m, c.d));
        EXPECT_EQ(r.Era, c.era) << c.calendarId << ": " << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(r.Year, c.year) << c.calendarId << ": " << c.y << "-" << c.m << "-" << c.d;
        // Splitting into eras changes only era and year; month and day stay the Gregorian ones.
        EXPECT_EQ(r.Month, c.m);
        EXPECT_EQ(r.Day, c.d);
        EXPECT_EQ(table->DateInRange(ymd(c.y, c.m, c.d)), c.inRange) << c.y;
        if (c.inRange) {
            EXPECT_EQ(table->Compose(r), ymd(c.y, c.m, c.d)) << c.y;
        }
    }
}

// The era year plus YearShift gives the Gregorian year. Reiwa 1 + 2018 = 2019, Korean 2334 - 2333
// = 1, and the last Japanese year is 9999 - 2018 = 7981.
TEST_F(EraTables, RangesAndIdentity) {
    struct Case {
        int id;
        double first, last;
        int firstYear, lastYear, baseShift, eraCount;
    } cases[] = {
        {3, ymd(1868, 9, 8), ymd(9999, 12, 31), 1, 7981, 2018, 5},
        {4, ymd(1912, 1, 1), ymd(9999, 12, 31), 1, 8088, 1911, 1},
        {5, ymd(1, 1, 1), ymd(9999, 12, 31), 2334, 12332, -2333, 1},
        {7, ymd(1, 1, 1), ymd(9999, 12, 31), 544, 10542, -543, 1},
    };
    for (const Case& c : cases) {
        const auto table = CreateCalendarTable(c.id);
        EXPECT_EQ(table->FirstDate(), c.first) << c.id;
        EXPECT_EQ(table->LastDate(), c.last) << c.id;
        EXPECT_EQ(table->FirstYear(), c.firstYear) << c.id;
        EXPECT_EQ(table->LastYear(), c.lastYear) << c.id;
        EXPECT_EQ(table->BaseEra().YearShift(), c.baseShift) << c.id;
        EXPECT_EQ(table->Eras().Count(), c.eraCount) << c.id;
        EXPECT_EQ(table->DefaultWeekStartDay(), 0) << c.id;
        EXPECT_EQ(table->AlgorithmKind(), 1) << c.id;
    }
    // Number() runs from 1 to 5 while the Era field of a split record is the index 0 to 4, so the
    // two are one apart.
    const TcxJapaneseCalendarTable japanese;
    const int numbers[] = {1, 2, 3, 4, 5};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(japanese.Eras()[i].Number(), numbers[i]);
    // Showa's last year 64 is 1989 and Heisei's last year 31 is 2019, so era years are capped per
    // era.
    EXPECT_EQ(japanese.Eras()[2].LastEraYear(), 64);
    EXPECT_EQ(japanese.Eras()[3].LastEraYear(), 31);
    EXPECT_EQ(japanese.Eras()[4].StartDate(), ymd(2019, 5, 1));
    // The base era is the very object stored last in the era list, checked by address.
    EXPECT_EQ(&japanese.BaseEra(), &japanese.Eras()[4]);
}

// A record's own era supplies the shift. Showa 64 is 1925 + 64 = 1989, Heisei 20 is 1988 + 20 =
// 2008, and Meiji 45 is 1867 + 45 = 1912. Compose with a year alone uses the base era, so 20 +
// 2018 = 2038.
TEST_F(EraTables, ComposeUsesTheRecordsEraOrTheBaseEra) {
    const TcxJapaneseCalendarTable table;
    EXPECT_EQ(table.Compose(record(2, 64, 1, 7)), ymd(1989, 1, 7));
    EXPECT_EQ(table.Compose(20, 1, 1), ymd(2038, 1, 1)); // era -1 is Reiwa
    EXPECT_EQ(table.Compose(record(3, 20, 1, 1)), ymd(2008, 1, 1));
    EXPECT_EQ(table.Compose(record(0, 45, 7, 29)), ymd(1912, 7, 29));
    // Invalid records give FirstDate.
    EXPECT_EQ(table.Compose(record(2, 0, 1, 1)), table.FirstDate());
    // Heisei 20 is 2008, whose February has 29 days, so day 30 fails.
    EXPECT_EQ(table.Compose(record(3, 20, 2, 30)), table.FirstDate());
    // Heisei 8012 would be 1988 + 8012 = 10000, past the last year.
    EXPECT_EQ(table.Compose(record(3, 8012, 1, 1)), table.FirstDate());
    const auto thai = CreateCalendarTable(7);
    EXPECT_EQ(thai->Compose(2551, 1, 1), ymd(2008, 1, 1));
    // Thai 543 is Gregorian year 0, before FirstDate's year 1.
    EXPECT_EQ(thai->Compose(543, 1, 1), thai->FirstDate());
    const auto korean = CreateCalendarTable(5);
    // Korean 4341 is 2008, a leap year, so 29 February composes.
    EXPECT_EQ(korean->Compose(4341, 2, 29), ymd(2008, 2, 29));
}

// The two-argument forms take the era and year from the call, and the one-argument IsLeapYearOf
// counts the year in the base era.
TEST_F(EraTables, LeapYearsFollowTheRecordsEra) {
    const TcxJapaneseCalendarTable table;
    // Showa 35 is 1960, a leap year; Reiwa 35 would be 2053, which is not.
    EXPECT_TRUE(table.IsLeapYearOf(2, 35));
    EXPECT_FALSE(table.IsLeapYearOf(35));
    EXPECT_TRUE(table.DayInRange(2, 35, 2, 29));
    EXPECT_TRUE(table.DateInRange(ymd(1960, 2, 29)));
    // 1 March 1960 is 31 + 29 + 1 = 61 because February has 29 days that year.
    EXPECT_EQ(table.DayNumberInYear(ymd(1960, 3, 1)), 61);
    EXPECT_EQ(table.MonthLength(2, 35, 2), 29);
    EXPECT_EQ(table.YearLength(2, 35), 366);
}

TEST_F(EraTables, RebaseMovesYearsIntoTheirEra) {
    const TcxJapaneseCalendarTable table;
    struct Case {
        int year, era, month, day;
        int newYear, newEra;
    } cases[] = {
        {65, 2, 1, 1, 2, 3},        // Showa 65 is Heisei 2
        {64, 2, 1, 8, 1, 3},        // Showa 64 from 8 January is Heisei 1
        {64, 2, 1, 7, 64, 2},       // still Showa on 7 January
        {0, 3, 1, 1, 63, 2},        // Heisei 0 is Showa 63
        {1, -1, 1, 1, 31, 3},       // base-era year 1 is 2019, still Heisei 31 in January
        {1, -1, 5, 1, 1, 4},        // and Reiwa from 1 May
        {32, 3, 1, 1, 2, 4},        // Heisei 32 is Reiwa 2
        {-160, -1, 1, 1, -160, -1}, // 1858: before Meiji, left alone
        {46, 0, 1, 1, 2, 1},        // Meiji 46 is Taisho 2
    };
    for (const Case& c : cases) {
        int year = c.year, era = c.era;
        // RebaseEra rewrites year and era in place. The month and day decide which side of an era
        // start a boundary year's date lies on.
        table.RebaseEra(year, era, c.month, c.day);
        EXPECT_EQ(year, c.newYear) << c.year << "/" << c.era;
        EXPECT_EQ(era, c.newEra) << c.year << "/" << c.era;
    }
    // With only a year, EraAt(1989) gives Showa (2), the era still current in January 1989 before
    // Heisei's start on 8 January.
    EXPECT_EQ(table.EraAt(1989), 2);
    EXPECT_EQ(table.EraAt(1989, 1, 8), 3);
    // 1800 lies before Meiji, so no era matches and the result is -1.
    EXPECT_EQ(table.EraAt(1800), -1);
    EXPECT_EQ(table.EraAt(1989, 13, 1), 3); // no date check: month 13 rolls into 1990
}

TEST_F(EraTables, ArithmeticAcrossEraChanges) {
    const TcxJapaneseCalendarTable table;
    // PlusMonths returns a date value, so 7 January Showa 64 plus a month lands in Heisei without
    // the caller rebasing.
    EXPECT_EQ(table.PlusMonths(record(2, 64, 1, 7), 1), ymd(1989, 2, 7));
    EXPECT_EQ(table.PlusDays(record(2, 64, 1, 7), 1), ymd(1989, 1, 8));
    // Heisei 1 minus a year is 1988, Showa 63, and the day is kept.
    EXPECT_EQ(table.PlusYears(record(3, 1, 1, 8), -1), ymd(1988, 1, 8));
    EXPECT_EQ(table.PlusYears(record(2, 63, 2, 29), 4), ymd(1992, 2, 29));
    // 1989 has no 29 February, so the day clamps to 28.
    EXPECT_EQ(table.PlusYears(record(2, 63, 2, 29), 1), ymd(1989, 2, 28));
    // Back before Meiji: counted in the base era, out of range, so FirstDate.
    EXPECT_EQ(table.PlusMonths(record(0, 1, 9, 30), -1), table.FirstDate());
    // 30 October 1868 minus a month is 30 September, 22 days after the Meiji start on 8 September.
    EXPECT_EQ(table.PlusMonths(record(0, 1, 10, 30), -1), table.FirstDate() + 22);
    EXPECT_EQ(table.PlusYears(record(0, 1, 9, 8), -1), table.FirstDate()); // out of range
    // A week past 9999-12-30 is out of range and clamps to the last day's midnight value, not
    // LastDate's end of day.
    EXPECT_EQ(table.PlusWeeks(ymd(9999, 12, 30), 1), ymd(9999, 12, 31));   // LastDate at 00:00
    const auto taiwan = CreateCalendarTable(4);
    // 2008 is Taiwan year 97. Minus 96 is year 1, 1912, a leap year, so 29 February stays; minus
    // 97 is year 0 and gives FirstDate.
    EXPECT_EQ(taiwan->PlusYears(ymd(2008, 2, 29), -96), ymd(1912, 2, 29));
    EXPECT_EQ(taiwan->PlusYears(ymd(2008, 2, 29), -97), taiwan->FirstDate());
    // 31 January 1912 minus a month falls in December 1911, before the range.
    EXPECT_EQ(taiwan->PlusMonths(ymd(1912, 1, 31), -1), taiwan->FirstDate());
}
