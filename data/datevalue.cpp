// A date value as a calendar timestamp.
#include "data/datevalue.h"

#include "data/odbc/returncodes.h"
#include "data/oleexception.h"

#include <cmath>

namespace data {

namespace {

// 1899-12-30 counted from 1970-01-01.
constexpr long long kEpochShift = -25569;
constexpr long long kMsPerDay = 86'400'000;
// Far beyond any calendar date the server stores (about 27 000 years).
constexpr double kLimit = 10'000'000.0;

// Days since 1970-01-01 to a proleptic Gregorian date, after H. Hinnant's
// civil_from_days: eras of 400 years (146 097 days) starting on 1 March.
void civilFromDays(long long z, int& y, int& m, int& d) {
    z += 719468;                                              // days since 0000-03-01
    const long long era = (z >= 0 ? z : z - 146096) / 146097; // floor division
    const long long doe = z - era * 146097;                   // [0, 146096]
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365; // [0, 399]
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);               // [0, 365]
    const long long mp = (5 * doy + 2) / 153;           // [0, 11], March = 0
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1); // [1, 31]
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);    // [1, 12]
    y = static_cast<int>(yoe + era * 400 + (m <= 2 ? 1 : 0));
}

} // namespace

odbc::Timestamp dateValueToTimestamp(double value) {
    if (!std::isfinite(value) || std::fabs(value) > kLimit)
        throw EOleException("The date value cannot be converted to a timestamp", odbc::kReturnError,
                            {}, "22008");
    const double days = std::trunc(value);
    long long ms = std::llround(std::fabs(value - days) * static_cast<double>(kMsPerDay));
    // A fraction a hair below one day stays on its own day.
    if (ms >= kMsPerDay)
        ms = kMsPerDay - 1;
    odbc::Timestamp t;
    civilFromDays(static_cast<long long>(days) + kEpochShift, t.year, t.month, t.day);
    t.hour = static_cast<int>(ms / 3'600'000);
    t.minute = static_cast<int>(ms / 60'000 % 60);
    t.second = static_cast<int>(ms / 1000 % 60);
    t.millisecond = static_cast<int>(ms % 1000);
    return t;
}

} // namespace data
