// Beep, double-click time and repeating timers as the controls use them.
// Tests count beeps through the hook. Covered by tests/platform.
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

namespace platform {

// The default beep. With a hook set, the hook runs instead (tests count it).
void beep();
void setBeepHook(std::function<void()> hook);

// The double-click time of the desktop, in milliseconds.
int doubleClickTime();

// A repeating timer that calls its handler every interval until stopped.
class RepeatTimer : public QObject {
    Q_OBJECT
public:
    explicit RepeatTimer(QObject* parent = nullptr);
    void start(int intervalMs, std::function<void()> handler);
    void stop();
    bool isActive() const { return m_timer.isActive(); }
    int interval() const { return m_timer.interval(); }

private:
    QTimer m_timer;
    std::function<void()> m_handler;
};

} // namespace platform
