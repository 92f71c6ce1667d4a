// The Gregorian calendar table. Covered by tests/dates/cal_table.cpp,
// cal_weeks.cpp and cal_sweep.cpp.
#include "dates/gregoriancalendartable.h"

#include "dates/converterror.h"
#include "platform/locale.h"

namespace {

int mod7(std::int64_t v) {
    // The second remainder keeps the result in 0..6 for a negative v: -3 % 7 is -3, plus 7 gives
    // 4, and % 7 leaves 4.
    return static_cast<int>(((v % 7) + 7) % 7);
}

} // namespace

TcxGregorianCalendarTable::TcxGregorianCalendarTable() : m_baseEra(-1, NullDate, 0, 1, 9999) {}

int TcxGregorianCalendarTable::AlgorithmKind() const {
    return 1;
}
int TcxGregorianCalendarTable::CalendarId() const {
    // The identifier is the subtype set through setCalendarSubtype, not a fixed value of the
    // class.
    return m_calendarSubtype;
}
const TcxEra& TcxGregorianCalendarTable::BaseEra() const {
    return m_baseEra;
}
TDateTime TcxGregorianCalendarTable::LastDate() const {
    return MaxDateValue;
}
TDateTime TcxGregorianCalendarTable::FirstDate() const {
    return dates::firstGregorianDate;
}
int TcxGregorianCalendarTable::LastYear() const {
    return MaxYear;
}
int TcxGregorianCalendarTable::FirstYear() const {
    return MinYear;
}

TcxEraDateTime TcxGregorianCalendarTable::splitGregorian(TDateTime x) {
    TcxEraDateTime r;
    int year, month, day;
    dates::decodeDate(x, year, month, day);
    int hours, minutes, seconds, ms;
    dates::decodeTime(x, hours, minutes, seconds, ms);
    r.Era = -1;
    r.Year = year;
    r.Month = month;
    r.Day = day;
    r.Hours = static_cast<std::uint8_t>(hours);
    r.Minutes = static_cast<std::uint8_t>(minutes);
    r.Seconds = static_cast<std::uint8_t>(seconds);
    // Era -1 matches the base era; the decoded time parts are narrowed into the fixed-width
    // fields.
    r.Milliseconds = static_cast<std::uint16_t>(ms);
    return r;
}

TcxEraDateTime TcxGregorianCalendarTable::Split(TDateTime x) const {
    return splitGregorian(x);
}

int TcxGregorianCalendarTable::MonthLength(int era, int year, int month) const {
    switch (month) {
    case 2:
        // February follows the leap test of the era-shifted year, so era tables built on this one
        // keep Gregorian lengths.
        return IsLeapYearOf(era, year) ? 29 : 28;
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    default:
        return 31;
    }
}

int TcxGregorianCalendarTable::YearLength(int era, int year) const {
    return IsLeapYearOf(era, year) ? 366 : 365;
}

int TcxGregorianCalendarTable::DefaultWeekStartDay() const {
    switch (m_calendarSubtype) {
    case 9:
    case 11:
    case 12:
        return 1; // Monday: the French, transliterated Arabic and English variants
    case 10:
        return 6; // Saturday: the Arabic variant
    default:
        return 0;
    }
}

int TcxGregorianCalendarTable::WholeWeeksInYear(int year) const {
    // b is the position of 1 January in a week that begins on DefaultWeekStartDay. A year gets 53
    // when b is 6, or when b is 5 in a leap year. For example, a leap year whose 1 January sits at
    // position 5 gives 53.
    const int b = mod7(DayOfWeekIndex(Compose(year, 1, 1)) - DefaultWeekStartDay()); // 0..6
    return (IsLeapYearOf(year) && b > 4) || b > 5 ? 53 : 52;
}

int TcxGregorianCalendarTable::MonthCount(int, int) const {
    return 12;
}

int TcxGregorianCalendarTable::WeekNumber(const TcxEraDateTime& date, int startDay,
                                          int firstWeekRule) const {
    const int rule = effectiveFirstWeekRule(firstWeekRule);
    const TDateTime x = Compose(date);
    const std::int64_t day = dates::dayNumber(x);
    std::int64_t gregorianYear;
    int month, dayOfMonth;
    dates::gregorianFromDayNumber(day, gregorianYear, month, dayOfMonth);
    const std::int64_t jan1 = dates::gregorianDayNumber(gregorianYear, 1, 1);
    // The day on or before 1 January that falls on the start day.
    std::int64_t s = jan1 - mod7(dates::dayOfWeekIndex(static_cast<double>(jan1)) - startDay);
    // Rule 2 needs week 1 to begin on or after 1 January, so an s before it moves on one week.
    if (rule == 2 && s < jan1)
        s += 7;
    // Rule 3 keeps s only when s + 3, the fourth day of that week, lies in the new year. For
    // example, s = jan1 - 4 puts s + 3 on 31 December, so s moves on to jan1 + 3.
    if (rule == 3 && s + 3 < jan1)
        s += 7;
    // Truncating division: the days of early January before s are week 1 too.
    int n = static_cast<int>((day - s) / 7 + 1);
    if (month == 12) {
        // The week that holds the turn of the year may already be week 1.
        const std::int64_t e = day - mod7(dates::dayOfWeekIndex(x) - startDay);
        const auto monthOf = [](std::int64_t d) {
            std::int64_t y;
            int m, dd;
            dates::gregorianFromDayNumber(d, y, m, dd);
            return m;
        };
        // e is the start day of the date's week. Rule 1 makes it week 1 when its last day, e + 6,
        // is in January. Rule 3 does so when its fourth day, e + 3, is.
        if (rule == 1 && monthOf(e + 6) == 1)
            n = 1;
        if (rule == 3 && monthOf(e + 3) == 1)
            n = 1;
    }
    return n;
}

bool TcxGregorianCalendarTable::IsLeapDayOf(int era, int year, int month, int day) const {
    // The leap day is day 29 of the month that IsLeapMonthOf accepts, i.e. February of a leap
    // year.
    return IsLeapMonthOf(era, year, month) && day == 29;
}

bool TcxGregorianCalendarTable::IsLeapMonthOf(int era, int year, int month) const {
    return IsLeapYearOf(era, year) && month == 2;
}

bool TcxGregorianCalendarTable::IsLeapYearOf(int era, int year) const {
    // eraYearShift turns the era year into a Gregorian year before the Gregorian leap test.
    return IsGregorianLeapYear(year + eraYearShift(era));
}

TDateTime TcxGregorianCalendarTable::Compose(const TcxEraDateTime& date) const {
    // The runtime takes year, month and day as 16-bit numbers; anything that does
    // not fit is refused instead of being wrapped into another, valid date.
    const std::int64_t ms =
        dates::encodeTime(date.Hours, date.Minutes, date.Seconds, date.Milliseconds);
    // The date is reduced to a day number and the time from encodeTime is joined to it separately
    // by joinDayAndTime.
    const std::int64_t day = dates::dayNumber(dates::encodeDate(date.Year, date.Month, date.Day));
    return dates::joinDayAndTime(day, ms);
}
