// Date value helpers and the Gregorian arithmetic under every calendar table.
// Covered by tests/dates/cal_datevalue.cpp.
#include "dates/datevalue.h"

#include "civil/civildays.h"
#include "dates/converterror.h"

#include <cmath>

namespace dates {
namespace {

// 0001-01-01 as a day number; the runtime decomposes nothing before it.
constexpr std::int64_t firstRuntimeDay = -693593;
// Far beyond every calendar's range, small enough that day arithmetic cannot overflow.
constexpr double daySaturation = 1e12;

} // namespace

std::int64_t dayNumber(TDateTime x) {
    if (std::isnan(x))
        return static_cast<std::int64_t>(NullDate);
    if (x > daySaturation)
        return static_cast<std::int64_t>(daySaturation);
    if (x < -daySaturation)
        return -static_cast<std::int64_t>(daySaturation);
    return static_cast<std::int64_t>(std::trunc(x));
}

std::int64_t timeOfDayMs(TDateTime x) {
    if (!std::isfinite(x))
        return 0;
    const double fraction = std::fabs(x - std::trunc(x));
    const std::int64_t ms = std::llround(fraction * msPerDay);
    // A fraction within half a millisecond of the next midnight still belongs to
    // this day; the record has no room for 24:00.
    return ms >= msPerDay ? msPerDay - 1 : ms;
}

TDateTime joinDayAndTime(std::int64_t day, std::int64_t ms) {
    const double t = static_cast<double>(ms) / msPerDay;
    return day < 0 ? static_cast<double>(day) - t : static_cast<double>(day) + t;
}

double timeOrder(TDateTime x) {
    const double day = std::trunc(x);
    return day + std::fabs(x - day);
}

TDateTime shiftDays(TDateTime x, std::int64_t days) {
    // x + days would move the time of day across zero to the wrong side.
    const double t = std::fabs(x - std::trunc(x));
    const std::int64_t day = dayNumber(x) + days;
    return day < 0 ? static_cast<double>(day) - t : static_cast<double>(day) + t;
}

std::int64_t gregorianDayNumber(std::int64_t year, int month, int day) {
    // Months outside 1..12 roll into neighbouring years, so eras and ranges can be
    // compared for any record without raising.
    std::int64_t m0 = month - 1;
    year += m0 >= 0 ? m0 / 12 : (m0 - 11) / 12;
    m0 = ((m0 % 12) + 12) % 12;
    return civil::daysFromCivil(year, static_cast<int>(m0 + 1), 1) + (day - 1) -
           civil::dateValueDayZero;
}

void gregorianFromDayNumber(std::int64_t day, std::int64_t& year, int& month, int& dayOfMonth) {
    const civil::CivilDate date = civil::civilFromDays(day + civil::dateValueDayZero);
    year = date.year;
    month = date.month;
    dayOfMonth = date.day;
}

bool tryEncodeDate(int year, int month, int day, TDateTime& result) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > GregorianMonthDays(year, month))
        return false;
    result = static_cast<double>(gregorianDayNumber(year, month, day));
    return true;
}

TDateTime encodeDate(int year, int month, int day) {
    TDateTime result;
    if (!tryEncodeDate(year, month, day, result))
        throw EConvertError(QStringLiteral("Invalid argument to date encode"));
    return result;
}

bool tryEncodeTime(int hours, int minutes, int seconds, int ms, std::int64_t& result) {
    if (hours < 0 || hours > 23 || minutes < 0 || minutes > 59 || seconds < 0 || seconds > 59 ||
        ms < 0 || ms > 999)
        return false;
    result = ((hours * 60 + minutes) * 60 + seconds) * std::int64_t{1000} + ms;
    return true;
}

std::int64_t encodeTime(int hours, int minutes, int seconds, int ms) {
    std::int64_t result;
    if (!tryEncodeTime(hours, minutes, seconds, ms, result))
        throw EConvertError(QStringLiteral("Invalid argument to time encode"));
    return result;
}

void decodeDate(TDateTime x, int& year, int& month, int& day) {
    const std::int64_t d = dayNumber(x);
    if (d < firstRuntimeDay) {
        year = month = day = 0;
        return;
    }
    std::int64_t y;
    gregorianFromDayNumber(d, y, month, day);
    year = static_cast<int>(y);
}

void decodeTime(TDateTime x, int& hours, int& minutes, int& seconds, int& ms) {
    std::int64_t t = timeOfDayMs(x);
    ms = static_cast<int>(t % 1000);
    t /= 1000;
    seconds = static_cast<int>(t % 60);
    t /= 60;
    minutes = static_cast<int>(t % 60);
    hours = static_cast<int>(t / 60);
}

int dayOfWeekIndex(TDateTime x) {
    // Day 0 (1899-12-30) was a Saturday.
    return static_cast<int>(((dayNumber(x) + 6) % 7 + 7) % 7);
}

} // namespace dates

TDateTime DatePart(TDateTime x) {
    return std::trunc(x);
}

TDateTime TimePart(TDateTime x) {
    const double fraction = std::fabs(x - std::trunc(x));
    return static_cast<double>(std::llround(fraction * dates::msPerDay)) / dates::msPerDay;
}

bool IsDateInRange(TDateTime x) {
    return x == NullDate || (x >= dates::firstGregorianDate && x <= MaxDateValue);
}

bool IsGregorianLeapYear(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int GregorianMonthDays(int year, int month) {
    static constexpr int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    return month == 2 && IsGregorianLeapYear(year) ? 29 : days[month - 1];
}
