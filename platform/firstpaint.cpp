// First-paint report for the start-up benchmark. Covered by bench/startup.
#include "platform/firstpaint.h"

#include <QEvent>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace platform {
namespace {
// Read from the environment at start-up, cleared by the first paint on the
// user-interface thread.
bool s_pending = std::getenv("TRANSTALVON_REPORT_FIRST_PAINT") != nullptr;
} // namespace

void noteDelivered(QObject* receiver, QEvent* event) {
    if (!s_pending || event->type() != QEvent::UpdateRequest || !receiver->isWidgetType())
        return;
    // The backing store is flushed at the end of the top-level's update request.
    if (!static_cast<QWidget*>(receiver)->isWindow())
        return;
    s_pending = false;
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    std::fprintf(stderr, "first-paint %lld\n", ts.tv_sec * 1000000000LL + ts.tv_nsec);
    std::fflush(stderr);
}

} // namespace platform
