// The one source of "now" for every date computation. Tests replace it.
#pragma once

#include <functional>

namespace platform {

struct LocalDateTime {
    int year = 1899;
    int month = 12;
    int day = 30;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

// The current local date and time of the machine, unless a test set a clock.
LocalDateTime now();
// Replaces the clock; an empty function restores the system clock.
void setClock(std::function<LocalDateTime()> clock);

} // namespace platform
