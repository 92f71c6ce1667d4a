// A date value as a calendar timestamp.
#include "data/datevalue.h"

#include "civil/civildays.h"
#include "data/odbc/returncodes.h"
#include "data/oleexception.h"

#include <cmath>

namespace data {

namespace {

constexpr long long kMsPerDay = 86'400'000;
// Far beyond any calendar date the server stores (about 27 000 years).
constexpr double kLimit = 10'000'000.0;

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
    const civil::CivilDate date =
        civil::civilFromDays(static_cast<long long>(days) + civil::dateValueDayZero);
    t.year = static_cast<int>(date.year); // within kLimit, so within int
    t.month = date.month;
    t.day = date.day;
    t.hour = static_cast<int>(ms / 3'600'000);
    t.minute = static_cast<int>(ms / 60'000 % 60);
    t.second = static_cast<int>(ms / 1000 % 60);
    t.millisecond = static_cast<int>(ms % 1000);
    return t;
}

} // namespace data
