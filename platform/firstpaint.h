// Start-up measurement: with TRANSTALVON_REPORT_FIRST_PAINT set, the end of the
// first paint of a top-level window is written to stderr as
// "first-paint <CLOCK_MONOTONIC nanoseconds>", once. bench/startup reads it.
#pragma once

class QObject;
class QEvent;

namespace platform {

// Called after an event was delivered; cheap when reporting is off.
void noteDelivered(QObject* receiver, QEvent* event);

} // namespace platform
