// Work area lookup over QScreen with an injectable provider. Covered by tests/platform.
#include "platform/workarea.h"

#include <QGuiApplication>
#include <QScreen>

namespace platform {
namespace {
std::function<QRect(const QPoint&)>& provider() {
    // Replaced by tests; user-interface thread only.
    static std::function<QRect(const QPoint&)> p;
    return p;
}
} // namespace

QRect workAreaAt(const QPoint& globalPoint) {
    if (provider())
        return provider()(globalPoint);
    QScreen* screen = QGuiApplication::screenAt(globalPoint);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void setWorkAreaProvider(std::function<QRect(const QPoint&)> p) {
    provider() = std::move(p);
}

} // namespace platform
