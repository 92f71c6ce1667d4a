// The per-year table of the Hebrew calendar table: where 1 January falls in each
// Hebrew year 5343..5999 and the kind of that year. Generated data (see
// dates/gen/README.md). Covered by tests/dates/cal_hebrew.cpp.
#pragma once

#include <array>
#include <cstdint>

namespace dates {

struct HebrewYearRow {
    // 0 = 1 Shevat; 1..29 = that day of Tevet; 30 = 30 Kislev; 31, 32 = 2, 3 Shevat;
    // 33 = 29 Kislev.
    std::uint8_t newYearCode;
    // 1..3 deficient/regular/complete ordinary year, 4..6 the same for a leap year.
    std::uint8_t yearType;
};

constexpr int hebrewFirstYear = 5343; // Gregorian 1583, the first full year after 1582
constexpr int hebrewLastYear = 5999;
constexpr int hebrewYearCount = hebrewLastYear - hebrewFirstYear + 1; // 657

extern const std::array<HebrewYearRow, hebrewYearCount> hebrewYears;

} // namespace dates
