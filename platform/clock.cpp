// System clock with a replaceable source. Covered by tests/platform.
#include "platform/clock.h"

#include <chrono>
#include <ctime>

namespace platform {
namespace {
// A function-local static, built on first use; while it holds an empty function, now() reads the
// system clock.
std::function<LocalDateTime()>& clockSource() {
    // Replaced by tests; user-interface thread only.
    static std::function<LocalDateTime()> source;
    return source;
}

// localtime_r yields years counted from 1900 and months from 0, hence the +1900 and +1.
// Milliseconds are taken from the epoch count modulo 1000.
LocalDateTime systemNow() {
    using namespace std::chrono;
    const auto t = system_clock::now();
    const std::time_t secs = system_clock::to_time_t(t);
    std::tm tm{};
    localtime_r(&secs, &tm);
    LocalDateTime r;
    r.year = tm.tm_year + 1900;
    r.month = tm.tm_mon + 1;
    r.day = tm.tm_mday;
    r.hour = tm.tm_hour;
    r.minute = tm.tm_min;
    r.second = tm.tm_sec;
    r.millisecond = int(duration_cast<milliseconds>(t.time_since_epoch()).count() % 1000);
    return r;
}
} // namespace

LocalDateTime now() {
    const auto& source = clockSource();
    return source ? source() : systemNow();
}

void setClock(std::function<LocalDateTime()> clock) {
    clockSource() = std::move(clock);
}

} // namespace platform
