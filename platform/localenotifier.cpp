// Settings-change and clock-change notices. Covered by
// tests/platform/locale_notifier_test.cpp.
#include "platform/localenotifier.h"

#include <QCoreApplication>
#include <QEvent>
#include <QSocketNotifier>

#include <cerrno>
#include <cstdint>
#include <sys/timerfd.h>
#include <unistd.h>

namespace platform {
namespace {

LocaleNotifier*& instancePointer() {
    // User-interface thread only, as every QObject it signals.
    static LocaleNotifier* notifier = nullptr;
    return notifier;
}

std::function<void(std::exception_ptr)>& exceptionSink() {
    // Replaced by tests; user-interface thread only.
    static std::function<void(std::exception_ptr)> sink;
    return sink;
}

void destroyInstance() {
    delete instancePointer();
    instancePointer() = nullptr;
}

} // namespace

LocaleNotifier& LocaleNotifier::instance() {
    if (!instancePointer()) {
        instancePointer() = new LocaleNotifier;
        if (QCoreApplication::instance())
            qAddPostRoutine(destroyInstance);
    }
    return *instancePointer();
}

LocaleNotifier::LocaleNotifier() {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return;
    app->installEventFilter(this);

    m_timerFd = timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (m_timerFd < 0)
        return;
    armClockWatch();
    if (m_timerFd < 0)
        return;
    m_clockNotifier = new QSocketNotifier(m_timerFd, QSocketNotifier::Read, this);
    connect(m_clockNotifier, &QSocketNotifier::activated, this, &LocaleNotifier::clockFdReadable);
}

LocaleNotifier::~LocaleNotifier() {
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(this);
    delete m_clockNotifier;
    if (m_timerFd >= 0)
        ::close(m_timerFd);
}

void LocaleNotifier::armClockWatch() {
    // An absolute timer far beyond any real date: the kernel cancels it, and
    // wakes the reader with ECANCELED, whenever CLOCK_REALTIME is set
    // discontinuously.
    itimerspec spec{};
    spec.it_value.tv_sec = time_t(100'000'000'000LL);
    if (timerfd_settime(m_timerFd, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &spec, nullptr) !=
        0) {
        if (m_clockNotifier)
            m_clockNotifier->setEnabled(false);
        ::close(m_timerFd);
        m_timerFd = -1;
    }
}

void LocaleNotifier::clockFdReadable() {
    std::uint64_t expirations = 0;
    const ssize_t n = ::read(m_timerFd, &expirations, sizeof expirations);
    const bool clockSet = n < 0 && errno == ECANCELED;
    if (n >= 0 || clockSet)
        armClockWatch();
    if (clockSet)
        notifyTimeChanged();
}

bool LocaleNotifier::eventFilter(QObject* watched, QEvent* event) {
    // Only the application object's own notice is the system-wide one; a widget
    // gets LocaleChange too when its own locale is set.
    if (event->type() == QEvent::LocaleChange && watched == QCoreApplication::instance())
        notifyLocaleChanged();
    return QObject::eventFilter(watched, event);
}

void LocaleNotifier::notifyLocaleChanged() {
    emit localeChanged();
}

void LocaleNotifier::notifyTimeChanged() {
    emit timeChanged();
}

void LocaleNotifier::setExceptionSink(std::function<void(std::exception_ptr)> sink) {
    exceptionSink() = std::move(sink);
}

void LocaleNotifier::reportException(std::exception_ptr error) {
    if (const auto& sink = exceptionSink())
        sink(error);
}

} // namespace platform
