// The work area (screen minus panels) of the monitor that contains a point.
// Popup placement asks here; tests inject fixed monitors. Covered by tests/platform.
#pragma once

#include <QPoint>
#include <QRect>
#include <functional>

namespace platform {

QRect workAreaAt(const QPoint& globalPoint);
// Replaces the screen query (tests); an empty function restores it.
void setWorkAreaProvider(std::function<QRect(const QPoint&)> provider);

} // namespace platform
