// Stands for the desktop's "regional settings changed" and "system clock
// changed" messages. The application object's QEvent::LocaleChange and a
// timerfd that the kernel cancels whenever the wall clock is set feed it; tests
// fire it directly. Covered by tests/platform/locale_notifier_test.cpp.
#pragma once

#include <QObject>

#include <exception>
#include <functional>

class QSocketNotifier;

namespace platform {

class LocaleNotifier : public QObject {
    Q_OBJECT
public:
    // The one notifier. Its watches are installed when a QCoreApplication exists
    // at the first call; it is destroyed with the application object.
    static LocaleNotifier& instance();
    ~LocaleNotifier() override;

    void notifyLocaleChanged();
    void notifyTimeChanged();

    // Whether the clock-change watch could be armed on this system.
    bool clockWatchActive() const { return m_timerFd >= 0; }

    // Receivers of the notices run inside the event loop, where no exception may
    // pass; they hand what they catch here. The sink is the application's error
    // display; without one the exception is dropped.
    static void setExceptionSink(std::function<void(std::exception_ptr)> sink);
    static void reportException(std::exception_ptr error);

signals:
    void localeChanged();
    void timeChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    LocaleNotifier();
    void armClockWatch();
    void clockFdReadable();

    int m_timerFd = -1;
    QSocketNotifier* m_clockNotifier = nullptr;
};

} // namespace platform
