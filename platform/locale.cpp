// Holder of the process-wide locale readings. Covered by tests/platform.
#include "platform/locale.h"

namespace platform {
namespace {
LocaleSettings& current() {
    static LocaleSettings settings;
    return settings;
}
} // namespace

const LocaleSettings& currentLocale() {
    return current();
}

void setCurrentLocale(const LocaleSettings& settings) {
    current() = settings;
}

} // namespace platform
