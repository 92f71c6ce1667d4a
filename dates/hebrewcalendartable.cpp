// The Hebrew calendar table. Covered by tests/dates/cal_hebrew.cpp and cal_sweep.cpp.
#include "dates/hebrewcalendartable.h"

#include "dates/dateparse.h"
#include "dates/hebrewyears.h"
#include "platform/locale.h"

#include <cstdint>

namespace {

// Month lengths by year type 1..6 (deficient, regular, complete; leap years 4..6),
// months 1..13 from Tishri.
constexpr int monthLengths[6][13] = {
    {30, 29, 29, 29, 30, 29, 30, 29, 30, 29, 30, 29, 0},
    {30, 29, 30, 29, 30, 29, 30, 29, 30, 29, 30, 29, 0},
    {30, 30, 30, 29, 30, 29, 30, 29, 30, 29, 30, 29, 0},
    {30, 29, 29, 29, 30, 30, 29, 30, 29, 30, 29, 30, 29},
    {30, 29, 30, 29, 30, 30, 29, 30, 29, 30, 29, 30, 29},
    {30, 30, 30, 29, 30, 30, 29, 30, 29, 30, 29, 30, 29},
};

// Days before month m (1..14) of a year of type t: firstDayOffsets[t - 1][m - 1].
constexpr auto firstDayOffsets = [] {
    struct Table {
        int v[6][14];
    } table{};
    for (int t = 0; t < 6; ++t)
        for (int m = 1; m < 14; ++m)
            table.v[t][m] = table.v[t][m - 1] + monthLengths[t][m - 1];
    return table;
}();

constexpr int ordinaryYearLengths[3] = {353, 354, 355};
constexpr int gregorianYearOffset = 3760; // Hebrew year of 1 January = Gregorian year + 3760

// Day of the Hebrew year (1-based) of a month and day in a year of type t; months
// outside 1..13 count as empty.
std::int64_t dayOfYear(int type, int month, int day) {
    const int m = month < 1 ? 1 : (month > 14 ? 14 : month);
    return firstDayOffsets.v[type - 1][m - 1] + static_cast<std::int64_t>(day);
}

// Hebrew month and day of 1 January from a new-year code.
void newYearDate(int code, int& month, int& day) {
    if (code == 0) {
        month = 5, day = 1;
    } else if (code <= 29) {
        month = 4, day = code;
    } else if (code == 30) {
        month = 3, day = 30;
    } else if (code == 33) {
        month = 3, day = 29;
    } else {
        month = 5, day = code - 29; // 31, 32: 2 and 3 Shevat
    }
}

// Date value day of 1 Tishri of a year of the table.
std::int64_t yearStartDay(int year) {
    const dates::HebrewYearRow& row = dates::hebrewYears[year - dates::hebrewFirstYear];
    int month, day;
    newYearDate(row.newYearCode, month, day);
    return dates::gregorianDayNumber(year - gregorianYearOffset, 1, 1) -
           dayOfYear(row.yearType, month, day) + 1;
}

bool inTable(int year) {
    return year >= dates::hebrewFirstYear && year <= dates::hebrewLastYear;
}

} // namespace

TcxHebrewCalendarTable::TcxHebrewCalendarTable() : m_baseEra(-1, NullDate, 0, 1, 9999) {}

int TcxHebrewCalendarTable::yearType(int year) {
    return inTable(year) ? dates::hebrewYears[year - dates::hebrewFirstYear].yearType : 0;
}

int TcxHebrewCalendarTable::AlgorithmKind() const {
    return 3;
}
int TcxHebrewCalendarTable::CalendarId() const {
    return platform::CAL_HEBREW;
}
const TcxEra& TcxHebrewCalendarTable::BaseEra() const {
    return m_baseEra;
}

TDateTime TcxHebrewCalendarTable::LastDate() const {
    // 29 Elul 5999 at the last millisecond.
    return dates::joinDayAndTime(dates::gregorianDayNumber(2239, 9, 29), dates::msPerDay - 1);
}

TDateTime TcxHebrewCalendarTable::FirstDate() const {
    return dates::encodeDate(1583, 1, 1);
}
int TcxHebrewCalendarTable::LastYear() const {
    return dates::hebrewLastYear;
}
int TcxHebrewCalendarTable::FirstYear() const {
    return dates::hebrewFirstYear;
}

TcxEraDateTime TcxHebrewCalendarTable::Split(TDateTime x) const {
    if (x != x) // NaN passes every comparison of ClampDate
        x = FirstDate();
    ClampDate(x);
    std::int64_t gregorianYear;
    int gregorianMonth, gregorianDay;
    const std::int64_t day = dates::dayNumber(x);
    dates::gregorianFromDayNumber(day, gregorianYear, gregorianMonth, gregorianDay);
    int year = static_cast<int>(gregorianYear) + gregorianYearOffset; // 5343..5999
    // Day of the year from 1 Tishri; 1 January always lies in `year`, later days of
    // the Gregorian year may already belong to the next one.
    std::int64_t d = day - yearStartDay(year) + 1;
    if (d > YearLength(year) && inTable(year + 1)) {
        d -= YearLength(year);
        ++year;
    }
    const int type = yearType(year);
    int month = 1;
    const int count = MonthCount(year);
    while (month < count && d > firstDayOffsets.v[type - 1][month])
        ++month;
    TcxEraDateTime r;
    r.Era = -1;
    r.Year = year;
    r.Month = month;
    r.Day = static_cast<int>(d - firstDayOffsets.v[type - 1][month - 1]);
    int hours, minutes, seconds, ms;
    dates::decodeTime(x, hours, minutes, seconds, ms);
    r.Hours = static_cast<std::uint8_t>(hours);
    r.Minutes = static_cast<std::uint8_t>(minutes);
    r.Seconds = static_cast<std::uint8_t>(seconds);
    r.Milliseconds = static_cast<std::uint16_t>(ms);
    return r;
}

int TcxHebrewCalendarTable::MonthLength(int era, int year, int month) const {
    if (!MonthInRange(era, year, month))
        return 0;
    return monthLengths[yearType(year) - 1][month - 1];
}

int TcxHebrewCalendarTable::YearLength(int, int year) const {
    const int type = yearType(year);
    if (type == 0)
        return 0;
    return type <= 3 ? ordinaryYearLengths[type - 1] : ordinaryYearLengths[type - 4] + 30;
}

int TcxHebrewCalendarTable::DefaultWeekStartDay() const {
    return 0;
}
int TcxHebrewCalendarTable::WholeWeeksInYear(int year) const {
    return YearLength(year) / 7;
}

int TcxHebrewCalendarTable::MonthCount(int era, int year) const {
    return IsLeapYearOf(era, year) ? 13 : 12;
}

int TcxHebrewCalendarTable::WeekNumber(const TcxEraDateTime& date, int, int firstWeekRule) const {
    return ownCalendarWeekNumber(date, firstWeekRule);
}

bool TcxHebrewCalendarTable::IsLeapDayOf(int era, int year, int month, int day) const {
    return IsLeapMonthOf(era, year, month) && DayInRange(era, year, month, day);
}

bool TcxHebrewCalendarTable::IsLeapMonthOf(int era, int year, int month) const {
    return IsLeapYearOf(era, year) && month == 7;
}

bool TcxHebrewCalendarTable::IsLeapYearOf(int, int year) const {
    return yearType(year) >= 4;
}

TDateTime TcxHebrewCalendarTable::Compose(const TcxEraDateTime& date) const {
    // Years without a table row have no calendar to compose in.
    if (!inTable(date.Year))
        return FirstDate();
    const dates::HebrewYearRow& row = dates::hebrewYears[date.Year - dates::hebrewFirstYear];
    int newYearMonth, newYearDay;
    newYearDate(row.newYearCode, newYearMonth, newYearDay);
    // 1 January plus the signed distance between the two Hebrew dates.
    const std::int64_t day = dates::gregorianDayNumber(date.Year - gregorianYearOffset, 1, 1) +
                             dayOfYear(row.yearType, date.Month, date.Day) -
                             dayOfYear(row.yearType, newYearMonth, newYearDay);
    const std::int64_t ms =
        dates::encodeTime(date.Hours, date.Minutes, date.Seconds, date.Milliseconds);
    return dates::joinDayAndTime(day, ms);
}

int TcxHebrewCalendarTable::ParseDay(const QString& text) const {
    const int numeral = dates::hebrewNumeralValue(text);
    return numeral != 0 ? numeral : TcxCustomCalendarTable::ParseDay(text);
}

int TcxHebrewCalendarTable::ParseMonth(int year, const QString& text) const {
    // Names first: a month name is made of Hebrew letters too, and read as a
    // numeral it names another month (אב, Av, would be 1 + 2 = Kislev).
    for (int month = 1; month <= 13; ++month) {
        const QString name = dates::calendarMonthName(*this, year, month);
        if (!name.isEmpty() && text.compare(name, Qt::CaseInsensitive) == 0)
            return month;
    }
    const int numeral = dates::hebrewNumeralValue(text);
    if (numeral != 0 && MonthInRange(year, numeral))
        return numeral;
    for (int month = 1; month <= 13; ++month)
        if (text == dates::hebrewNumeralText(month))
            return month;
    return TcxCustomCalendarTable::ParseMonth(year, text);
}

int TcxHebrewCalendarTable::ParseYear(const QString& text) const {
    const int numeral = dates::hebrewNumeralValue(text);
    return numeral != 0 ? 5000 + numeral : TcxCustomCalendarTable::ParseYear(text);
}
