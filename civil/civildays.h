// The proleptic Gregorian calendar as day numbers from 1970-01-01, after
// Howard Hinnant's days_from_civil and civil_from_days: eras of 400 years
// (146 097 days) that start on 1 March, so leap days fall at an era's end.
// Exact for any year the 64-bit day number holds. It also names day 0 of the
// program's date values (days since 1899-12-30) on that count.
#pragma once

#include <cstdint>

namespace civil {

struct CivilDate {
    std::int64_t year;
    int month; // 1..12
    int day;   // 1..31
};

// The day number of year-month-day; month 1..12, day 1..31.
constexpr std::int64_t daysFromCivil(std::int64_t y, int m, int d) {
    y -= m <= 2 ? 1 : 0;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;                                  // 0..399
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1; // 0..365
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;          // 0..146096
    return era * 146097 + doe - 719468;
}

// The date of a day number.
constexpr CivilDate civilFromDays(std::int64_t z) {
    z += 719468;                                                 // days since 0000-03-01
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097; // floor division
    const std::int64_t doe = z - era * 146097;                   // 0..146096
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365; // 0..399
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);               // 0..365
    const std::int64_t mp = (5 * doy + 2) / 153; // 0..11, March = 0
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {yoe + era * 400 + (m <= 2 ? 1 : 0), m, static_cast<int>(doy - (153 * mp + 2) / 5 + 1)};
}

// Day 0 of the program's date values, 1899-12-30, as a day number: a date
// value's day plus this is its day number, 25 569 days before 1970-01-01.
constexpr std::int64_t dateValueDayZero = daysFromCivil(1899, 12, 30);
static_assert(dateValueDayZero == -25569);

} // namespace civil
