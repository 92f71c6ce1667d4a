// The Hijri calendar table. Covered by tests/dates/cal_hijri.cpp and cal_sweep.cpp.
#include "dates/hijricalendartable.h"

#include "dates/dateparse.h"
#include "platform/locale.h"

#include <cstdint>

namespace {

// Bit n set: year n of the 30-year cycle is a leap year (2, 5, 7, 10, 13, 15, 18,
// 21, 24, 26, 29).
constexpr std::uint32_t leapYearMask = 0x2524A4A4;
// Days from 0001-01-01 to the day before 1 Muharram 1 of this variant.
constexpr std::int64_t epochOffset = 227013;
// 0001-01-01 as a date value.
constexpr std::int64_t firstRuntimeDay = -693593;
// Mean year of the 30-year cycle: 10631 days.
constexpr std::int64_t cycleDays = 10631;
// Far outside the table; keeps the year estimate within int for any input.
constexpr std::int64_t dayLimit = 100000000;

bool isCycleLeap(std::int64_t year) {
    return (leapYearMask >> static_cast<unsigned>(((year % 30) + 30) % 30)) & 1u;
}

// Leap years among years 1..n of a cycle, n 0..29.
int leapYearsUpTo(std::int64_t n) {
    int count = 0;
    for (std::int64_t i = 1; i <= n; ++i)
        count += isCycleLeap(i);
    return count;
}

} // namespace

// DayNumberInYear in closed form: the same sum of month lengths, but a wild month
// number in a record that nobody checked costs no loop of that length.
std::int64_t TcxHijriCalendarTable::dayNumberInYear(const TcxEraDateTime& date) const {
    std::int64_t days = date.Day;
    const int fullMonths = date.Month - 1; // months before the record's month
    for (int m = 1; m <= fullMonths && m <= 12; ++m)
        days += MonthLength(date.Era, date.Year, m);
    if (fullMonths > 12)
        days += 30 * static_cast<std::int64_t>(fullMonths - 12); // months past 12 have 30 days
    return days;
}

TcxHijriCalendarTable::TcxHijriCalendarTable() : m_baseEra(-1, NullDate, 0, 1, 9999) {}

int TcxHijriCalendarTable::AlgorithmKind() const {
    return 2;
}
int TcxHijriCalendarTable::CalendarId() const {
    return platform::CAL_HIJRI;
}
const TcxEra& TcxHijriCalendarTable::BaseEra() const {
    return m_baseEra;
}
// 3 Rabi' al-thani 9666, the Hijri date of 9999-12-31: the last day a date value
// holds, in the table's LastYear.
TDateTime TcxHijriCalendarTable::LastDate() const {
    return dates::lastGregorianDay;
}
// Two days before 1 Muharram 1 of this variant (0622-07-18); those two days split
// into no valid Hijri record.
TDateTime TcxHijriCalendarTable::FirstDate() const {
    return dates::encodeDate(622, 7, 16);
}
int TcxHijriCalendarTable::LastYear() const {
    return 9666;
}
int TcxHijriCalendarTable::FirstYear() const {
    return 1;
}

TcxEraDateTime TcxHijriCalendarTable::Split(TDateTime x) const {
    // The day of x first: adding the offset to a negative value with a time of day
    // would land on the following day.
    std::int64_t d = dates::dayNumber(x);
    if (d > dayLimit)
        d = dayLimit;
    if (d < -dayLimit)
        d = -dayLimit;
    d += 1 - firstRuntimeDay - epochOffset; // days into the calendar, 1 = 1 Muharram 1
    std::int64_t year = (30 * d) / cycleDays + 1;
    d -= 354 * (year - 1) + 11 * ((year - 1) / 30) + leapYearsUpTo((year - 1) % 30);
    int month = 1;
    while (MonthLength(static_cast<int>(year), month) < d) {
        d -= MonthLength(static_cast<int>(year), month);
        if (++month > MonthCount(static_cast<int>(year))) {
            month = 1;
            ++year;
        }
    }
    TcxEraDateTime r;
    if (d == 0) {
        // The year estimate overshot by a day: the last day of the month before.
        if (--month < 1) {
            --year;
            month = MonthCount(static_cast<int>(year));
        }
        d = MonthLength(static_cast<int>(year), month);
    }
    // Before 1 Muharram 1 (FirstDate lies two days earlier) d stays negative: such a
    // day belongs to no Hijri year and its record fails DayInRange.
    r.Era = -1;
    r.Year = static_cast<int>(year);
    r.Month = month;
    r.Day = static_cast<int>(d);
    int hours, minutes, seconds, ms;
    dates::decodeTime(x, hours, minutes, seconds, ms);
    r.Hours = static_cast<std::uint8_t>(hours);
    r.Minutes = static_cast<std::uint8_t>(minutes);
    r.Seconds = static_cast<std::uint8_t>(seconds);
    r.Milliseconds = static_cast<std::uint16_t>(ms);
    return r;
}

int TcxHijriCalendarTable::MonthLength(int era, int year, int month) const {
    if (IsLeapMonthOf(era, year, month))
        return 30;
    return month % 2 == 0 && month >= 2 && month <= 12 ? 29 : 30;
}

int TcxHijriCalendarTable::YearLength(int era, int year) const {
    return IsLeapYearOf(era, year) ? 355 : 354;
}

int TcxHijriCalendarTable::DefaultWeekStartDay() const {
    return 6;
} // Saturday
int TcxHijriCalendarTable::WholeWeeksInYear(int) const {
    return 50;
}
int TcxHijriCalendarTable::MonthCount(int, int) const {
    return 12;
}

int TcxHijriCalendarTable::WeekNumber(const TcxEraDateTime& date, int, int firstWeekRule) const {
    return ownCalendarWeekNumber(date, firstWeekRule);
}

bool TcxHijriCalendarTable::IsLeapDayOf(int era, int year, int month, int day) const {
    return IsLeapMonthOf(era, year, month) && day == 30;
}

bool TcxHijriCalendarTable::IsLeapMonthOf(int era, int year, int month) const {
    return IsLeapYearOf(era, year) && month == 12;
}

bool TcxHijriCalendarTable::IsLeapYearOf(int, int year) const {
    return isCycleLeap(year);
}

TDateTime TcxHijriCalendarTable::Compose(const TcxEraDateTime& date) const {
    const std::int64_t y = static_cast<std::int64_t>(date.Year) - 1;
    const std::int64_t day = epochOffset + 354 * y + 11 * (y / 30) + leapYearsUpTo(y % 30) +
                             dayNumberInYear(date) + firstRuntimeDay - 1;
    const std::int64_t ms =
        dates::encodeTime(date.Hours, date.Minutes, date.Seconds, date.Milliseconds);
    return dates::joinDayAndTime(day, ms);
}

int TcxHijriCalendarTable::ParseMonth(int year, const QString& text) const {
    for (int month = 1; month <= 12; ++month) {
        const QString name = dates::calendarMonthName(*this, year, month);
        if (!name.isEmpty() && text.compare(name, Qt::CaseInsensitive) == 0)
            return month;
    }
    return TcxCustomCalendarTable::ParseMonth(year, text);
}
