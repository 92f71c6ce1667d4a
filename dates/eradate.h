// Calendar-relative records: a date, or a date and time, counted in one era of a
// calendar table. Plain values. Covered by tests/dates/cal_*.cpp.
#pragma once

#include <cstdint>

struct TcxEraDate {
    std::int32_t Era = -1; // index into the table's era list, -1 for the base era
    std::int32_t Year = 0;
    std::int32_t Month = 0;
    std::int32_t Day = 0;

    friend bool operator==(const TcxEraDate&, const TcxEraDate&) = default;
};

struct TcxEraDateTime {
    std::int32_t Era = -1;
    std::int32_t Year = 0;
    std::int32_t Month = 0;
    std::int32_t Day = 0;
    std::uint8_t Hours = 0;
    std::uint8_t Minutes = 0;
    std::uint8_t Seconds = 0;
    std::uint16_t Milliseconds = 0;

    friend bool operator==(const TcxEraDateTime&, const TcxEraDateTime&) = default;
};
