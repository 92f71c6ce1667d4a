// Beep hook, double-click time and the repeat timer. Covered by tests/platform.
#include "platform/feedback.h"

#include <QApplication>
#include <QStyleHints>

namespace platform {
namespace {
std::function<void()>& beepHook() {
    // Replaced by tests; user-interface thread only.
    static std::function<void()> hook;
    return hook;
}
} // namespace

void beep() {
    if (beepHook())
        beepHook()();
    else
        QApplication::beep();
}

void setBeepHook(std::function<void()> hook) {
    beepHook() = std::move(hook);
}

int doubleClickTime() {
    return QGuiApplication::styleHints()->mouseDoubleClickInterval();
}

RepeatTimer::RepeatTimer(QObject* parent) : QObject(parent) {
    connect(&m_timer, &QTimer::timeout, this, [this] {
        if (m_handler)
            m_handler();
    });
}

void RepeatTimer::start(int intervalMs, std::function<void()> handler) {
    m_handler = std::move(handler);
    m_timer.start(intervalMs);
}

void RepeatTimer::stop() {
    m_timer.stop();
}

} // namespace platform
