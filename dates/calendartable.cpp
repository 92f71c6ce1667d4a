// Base behaviour of the calendar tables: era rebasing, arithmetic with the
// end-of-month clamp, week starts, range tests and text parsing.
// Covered by tests/dates/cal_table.cpp, cal_sweep.cpp and cal_weeks.cpp.
#include "dates/calendartable.h"

#include "dates/converterror.h"
#include "dates/dateparse.h"
#include "platform/locale.h"

#include <cstdint>

namespace {

// Larger than the number of months or years any table spans: a shift this big
// can only leave the table's range, and bounding it keeps the counts from overflowing.
constexpr std::int64_t maxMonthShift = 200000; // Korean: 9999 years x 12 months < 200000
constexpr std::int64_t maxYearShift = 1000000;
// Weeks in more than the widest range (Korean, 9999 years); 7 x this fits in int.
constexpr int maxWeekShift = 1 << 27;

int mod7(std::int64_t v) {
    return static_cast<int>(((v % 7) + 7) % 7);
}

} // namespace

TcxCustomCalendarTable::TcxCustomCalendarTable() = default;
TcxCustomCalendarTable::~TcxCustomCalendarTable() = default;

int TcxCustomCalendarTable::eraYearShift(int era) const {
    if (era == -1)
        return BaseEra().YearShift();
    if (era >= 0 && era < m_eras.Count())
        return m_eras[era].YearShift();
    return 0;
}

void TcxCustomCalendarTable::RebaseEra(int& year, int& era) const {
    RebaseEra(year, era, 1, 1);
}

void TcxCustomCalendarTable::RebaseEra(int& year, int& era, int month, int day) const {
    const int gregorianYear = year + eraYearShift(era);
    era = EraAt(gregorianYear, month, day);
    // A day before every era is counted in the base era too: keeping the old era's
    // year number would move a Meiji year into Heisei. Without eras the base era has
    // no shift and the year stays as it is.
    year = gregorianYear - eraYearShift(era);
}

void TcxCustomCalendarTable::ClampDate(TDateTime& x) const {
    // Compared in time order: on a negative day a later time is a smaller value, so
    // a plain comparison would move the afternoon of a negative FirstDate to midnight.
    if (dates::timeOrder(FirstDate()) > dates::timeOrder(x))
        x = FirstDate();
    if (dates::timeOrder(LastDate()) < dates::timeOrder(x))
        x = LastDate();
}

TDateTime TcxCustomCalendarTable::PlusDays(const TcxEraDateTime& date, int count) const {
    if (!DayInRange(date.Era, date.Year, date.Month, date.Day))
        return FirstDate();
    TDateTime x = dates::shiftDays(Compose(date), count);
    ClampDate(x);
    return x;
}

TDateTime TcxCustomCalendarTable::PlusMonths(TDateTime x, int count) const {
    return PlusMonths(Split(x), count);
}

TDateTime TcxCustomCalendarTable::PlusMonths(const TcxEraDateTime& date, int count) const {
    if (!DayInRange(date.Era, date.Year, date.Month, date.Day))
        return FirstDate();
    if (count > maxMonthShift || count < -maxMonthShift)
        return FirstDate();
    TcxEraDateTime r = date;
    int month = r.Month + count; // within +-(maxMonthShift + 13)
    const int step = month > MonthCount(r.Era, r.Year) ? -1 : 1;
    while (month > MonthCount(r.Era, r.Year) || month <= 0) {
        if (step == 1)
            month += MonthCount(r.Era, r.Year - 1);
        else
            month -= MonthCount(r.Era, r.Year);
        r.Year -= step;
    }
    // End-of-month clamp: 31 January + 1 month is the last day of February.
    if (r.Day > MonthLength(r.Era, r.Year, month))
        r.Day = MonthLength(r.Era, r.Year, month);
    RebaseEra(r.Year, r.Era, month, r.Day);
    r.Month = month;
    if (!DayInRange(r.Era, r.Year, r.Month, r.Day))
        return FirstDate();
    TDateTime x = Compose(r);
    ClampDate(x);
    return x;
}

TDateTime TcxCustomCalendarTable::PlusYears(TDateTime x, int count) const {
    return PlusYears(Split(x), count);
}

TDateTime TcxCustomCalendarTable::PlusYears(const TcxEraDateTime& date, int count) const {
    if (!DayInRange(date.Era, date.Year, date.Month, date.Day))
        return FirstDate();
    if (count > maxYearShift || count < -maxYearShift)
        return FirstDate();
    TcxEraDateTime r = date;
    r.Year += count;
    RebaseEra(r.Year, r.Era, 1, 1);
    if (!YearInRange(r.Era, r.Year))
        return FirstDate();
    // The 13th Hebrew month in an ordinary year, 29 February in a common year.
    if (!MonthInRange(r.Era, r.Year, r.Month))
        r.Month = MonthCount(r.Era, r.Year);
    if (!DayInRange(r.Era, r.Year, r.Month, r.Day))
        r.Day = MonthLength(r.Era, r.Year, r.Month);
    RebaseEra(r.Year, r.Era, r.Month, r.Day);
    // Composing an impossible record would raise; arithmetic never does.
    if (!DayInRange(r.Era, r.Year, r.Month, r.Day))
        return FirstDate();
    TDateTime x = Compose(r);
    ClampDate(x);
    return x;
}

TDateTime TcxCustomCalendarTable::PlusWeeks(TDateTime x, int count) const {
    return PlusWeeks(Split(x), count);
}

TDateTime TcxCustomCalendarTable::PlusWeeks(const TcxEraDateTime& date, int count) const {
    if (count > maxWeekShift)
        count = maxWeekShift;
    if (count < -maxWeekShift)
        count = -maxWeekShift;
    TDateTime x = PlusDays(date, 7 * count);
    ClampDate(x);
    return x;
}

TcxEraDateTime TcxCustomCalendarTable::Split(int year, int month, int day) const {
    return Split(dates::encodeDate(year, month, day));
}

TcxEraDateTime TcxCustomCalendarTable::Split(int year, int month, int day, int hours, int minutes,
                                             int seconds, int milliseconds) const {
    const std::int64_t day0 = dates::dayNumber(dates::encodeDate(year, month, day));
    return Split(
        dates::joinDayAndTime(day0, dates::encodeTime(hours, minutes, seconds, milliseconds)));
}

int TcxCustomCalendarTable::DayNumberInYear(TDateTime x) const {
    return DayNumberInYear(Split(x));
}

int TcxCustomCalendarTable::DayNumberInYear(const TcxEraDateTime& date) const {
    // The record's own era: the base era's leap years differ from those of an
    // older Japanese era.
    int result = date.Day;
    for (int m = 1; m < date.Month; ++m)
        result += MonthLength(date.Era, date.Year, m);
    return result;
}

int TcxCustomCalendarTable::MonthLength(int year, int month) const {
    return MonthLength(-1, year, month);
}

int TcxCustomCalendarTable::YearLength(int year) const {
    return YearLength(-1, year);
}

int TcxCustomCalendarTable::EraAt(int year) const {
    return EraAt(year, 1, 1);
}

int TcxCustomCalendarTable::EraAt(int year, int month, int day) const {
    if (m_eras.Count() == 0)
        return -1;
    // Any record can be asked about, so the date is placed without the runtime's
    // validity check.
    const double date = static_cast<double>(dates::gregorianDayNumber(year, month, day));
    for (int i = m_eras.Count() - 1; i >= 0; --i) {
        if (m_eras[i].StartDate() <= date)
            return i;
    }
    return -1;
}

TDateTime TcxCustomCalendarTable::WeekStart(TDateTime x) const {
    return Compose(WeekStart(Split(x)));
}

TDateTime TcxCustomCalendarTable::WeekStart(TDateTime x, int startDay) const {
    const int weekday = DayOfWeekIndex(x);
    int shift = startDay - weekday;
    if (weekday < startDay)
        shift -= 7;
    return dates::shiftDays(x, shift);
}

TcxEraDateTime TcxCustomCalendarTable::WeekStart(const TcxEraDateTime& date) const {
    const int startDay = DefaultWeekStartDay();
    const int weekday = DayOfWeekIndex(date);
    int shift = startDay - weekday;
    if (weekday < startDay)
        shift -= 7;
    return Split(PlusDays(date, shift));
}

TcxEraDateTime TcxCustomCalendarTable::WeekStart(const TcxEraDateTime& date, int startDay) const {
    return Split(WeekStart(Compose(date), startDay));
}

int TcxCustomCalendarTable::MonthCount(int year) const {
    return MonthCount(-1, year);
}

int TcxCustomCalendarTable::YearPart(TDateTime x) const {
    return Split(x).Year;
}
int TcxCustomCalendarTable::YearPart(const TcxEraDate& date) const {
    return date.Year;
}
int TcxCustomCalendarTable::YearPart(const TcxEraDateTime& date) const {
    return date.Year;
}

int TcxCustomCalendarTable::DayOfWeekIndex(TDateTime x) const {
    return dates::dayOfWeekIndex(x);
}

int TcxCustomCalendarTable::DayOfWeekIndex(const TcxEraDateTime& date) const {
    return DayOfWeekIndex(Compose(date));
}

int TcxCustomCalendarTable::WeekNumber(int startDay, int firstWeekRule, TDateTime x) const {
    return WeekNumber(Split(x), startDay, firstWeekRule);
}

int TcxCustomCalendarTable::effectiveFirstWeekRule(int firstWeekRule) {
    // The locale numbers its setting 0..2 from "week of 1 January".
    return firstWeekRule == 0 ? platform::currentLocale().firstWeekOfYear + 1 : firstWeekRule;
}

int TcxCustomCalendarTable::ownCalendarWeekNumber(const TcxEraDateTime& date,
                                                  int firstWeekRule) const {
    const int rule = effectiveFirstWeekRule(firstWeekRule);
    const int startDay = DefaultWeekStartDay();
    const TDateTime x = Compose(date);
    const TDateTime yearStart = Compose(date.Year, 1, 1);
    std::int64_t s = dates::dayNumber(yearStart) - mod7(DayOfWeekIndex(yearStart) - startDay);
    if (rule == 2 && Split(static_cast<double>(s)).Year < date.Year)
        s += 7;
    if (rule == 3 && Split(static_cast<double>(s + 3)).Year < date.Year)
        s += 7;
    int n = static_cast<int>((dates::dayNumber(x) - s) / 7 + 1);
    if (date.Month == MonthCount(date.Era, date.Year)) {
        const std::int64_t e = dates::dayNumber(WeekStart(x, startDay));
        if (rule == 1 && Split(static_cast<double>(e + 6)).Month == 1)
            n = 1;
        if (rule == 3 && Split(static_cast<double>(e + 3)).Month == 1)
            n = 1;
    }
    return n;
}

bool TcxCustomCalendarTable::IsLeapDayOf(int year, int month, int day) const {
    return IsLeapDayOf(-1, year, month, day);
}

bool TcxCustomCalendarTable::IsLeapMonthOf(int year, int month) const {
    return IsLeapMonthOf(-1, year, month);
}

bool TcxCustomCalendarTable::IsLeapYearOf(int year) const {
    return IsLeapYearOf(-1, year);
}

bool TcxCustomCalendarTable::YearInRange(int year) const {
    return YearInRange(-1, year);
}

bool TcxCustomCalendarTable::YearInRange(int, int year) const {
    return FirstYear() <= year && year <= LastYear();
}

bool TcxCustomCalendarTable::MonthInRange(int year, int month) const {
    return MonthInRange(-1, year, month);
}

bool TcxCustomCalendarTable::MonthInRange(int era, int year, int month) const {
    return YearInRange(era, year) && 1 <= month && month <= MonthCount(era, year);
}

bool TcxCustomCalendarTable::DayInRange(int year, int month, int day) const {
    return DayInRange(-1, year, month, day);
}

bool TcxCustomCalendarTable::DayInRange(int era, int year, int month, int day) const {
    return MonthInRange(era, year, month) && 1 <= day && day <= MonthLength(era, year, month);
}

bool TcxCustomCalendarTable::DateInRange(TDateTime x) const {
    // With the split's own era, or a leap day of an older Japanese era would be
    // judged by the base era's leap years.
    const TcxEraDateTime r = Split(x);
    return DayInRange(r.Era, r.Year, r.Month, r.Day);
}

TDateTime TcxCustomCalendarTable::Compose(const TcxEraDate& date) const {
    TcxEraDateTime r;
    r.Era = date.Era;
    r.Year = date.Year;
    r.Month = date.Month;
    r.Day = date.Day;
    return Compose(r);
}

TDateTime TcxCustomCalendarTable::Compose(int year, int month, int day) const {
    return Compose(year, month, day, 0, 0, 0, 0);
}

TDateTime TcxCustomCalendarTable::Compose(int year, int month, int day, int hours, int minutes,
                                          int seconds, int milliseconds) const {
    // The record's time fields are bytes: a value that does not fit is refused
    // here rather than wrapped into a valid-looking time.
    if (hours < 0 || hours > 23 || minutes < 0 || minutes > 59 || seconds < 0 || seconds > 59 ||
        milliseconds < 0 || milliseconds > 999)
        throw EConvertError(QStringLiteral("Invalid argument to time encode"));
    TcxEraDateTime r;
    r.Era = -1;
    r.Year = year;
    r.Month = month;
    r.Day = day;
    r.Hours = static_cast<std::uint8_t>(hours);
    r.Minutes = static_cast<std::uint8_t>(minutes);
    r.Seconds = static_cast<std::uint8_t>(seconds);
    r.Milliseconds = static_cast<std::uint16_t>(milliseconds);
    return Compose(r);
}

int TcxCustomCalendarTable::ParseDay(const QString& text) const {
    return dates::parseInteger(text);
}

int TcxCustomCalendarTable::ParseMonth(int, const QString& text) const {
    const int named = dates::localeMonthIndex(text);
    return named != 0 ? named : dates::parseInteger(text);
}

int TcxCustomCalendarTable::ParseYear(const QString& text) const {
    const int n = dates::parseInteger(text);
    if (text.length() > 2)
        return n;
    const int windowMax = dates::twoDigitYearMax(CalendarId()); // e.g. 2029
    int year = n + (windowMax / 100) * 100;
    if (windowMax % 100 < n)
        year -= 100;
    return year;
}
