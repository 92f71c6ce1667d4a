// The listener list and the platform notices: a settings change re-reads the
// settings, refreshes and calls FormatChanged in list order; a clock change
// reaches the listeners with the second interface; the watch lives only while
// the list has entries.
#include "fmt_fixture.h"

#include "platform/localenotifier.h"

#include <QCoreApplication>
#include <QEvent>

#include <stdexcept>
#include <vector>

using namespace fmt_test;

namespace {

// One record shared by several listeners, so the order across all of them can be compared.
struct Log {
    std::vector<QString> calls;
};

class Listener : public IcxFormatControllerListener {
public:
    Listener(Log& log, QString name, const TcxFormatController* c = nullptr)
        : m_log(log), m_name(std::move(name)), m_controller(c) {}
    // Appends the controller's StandardDateMask as seen at the moment of the call. This shows
    // whether the controller refreshed before telling its listeners.
    void FormatChanged() override {
        // What the listener sees of the controller when told.
        m_log.calls.push_back(m_name + ":format" +
                              (m_controller ? " " + m_controller->StandardDateMask() : QString()));
        // Lets a test act from inside the notification, by removing listeners or throwing.
        if (onFormat)
            onFormat();
    }
    std::function<void()> onFormat;

protected:
    Log& m_log;
    QString m_name;
    const TcxFormatController* m_controller;
};

// Only listeners that also implement the second interface get TimeChanged.
class ClockListener : public Listener, public IcxFormatControllerListener2 {
public:
    using Listener::Listener;
    void TimeChanged() override { m_log.calls.push_back(m_name + ":time"); }
};

class FormatListeners : public FormatTest {
protected:
    // Clears the sink first, so a sink that captured a finished test's locals is not kept.
    void TearDown() override {
        platform::LocaleNotifier::setExceptionSink({});
        FormatTest::TearDown();
    }
    static platform::LocaleNotifier& notifier() { return platform::LocaleNotifier::instance(); }
};

TEST_F(FormatListeners, SettingsChangeRefreshesThenTellsEveryListenerInOrder) {
    useLocale(usLocale());
    TcxFormatController c;
    Log log;
    Listener a(log, "a", &c);
    ClockListener b(log, "b", &c);
    // The list keeps the order of first addition: b, then a.
    c.AddListener(&b);
    c.AddListener(&a);
    c.AddListener(&b); // already there: ignored
    EXPECT_EQ(c.listenerCount(), 2);

    // The change is made silently. Only the notice below makes the runtime and the controller read
    // it again.
    platform::setCurrentLocale(dottedLocale()); // not yet read by the runtime
    notifier().notifyLocaleChanged();
    // Both listeners already see the dotted mask, so the refresh happens before any listener is
    // told.
    const std::vector<QString> expected = {R"x(b:format !99\.99\.9999;1; )x",
                                           R"x(a:format !99\.99\.9999;1; )x"};
    EXPECT_EQ(log.calls, expected);
    EXPECT_EQ(formatSettings().shortDateFormat, "dd.MM.yyyy");
    // dottedLocale sets firstDayOfWeek to 0, which the controller reports as 1.
    EXPECT_EQ(c.WeekStartDay(), 1);
    // Removes the listeners before they are destroyed, since they are destroyed before the
    // controller.
    c.RemoveListener(&a);
    c.RemoveListener(&b);
}

TEST_F(FormatListeners, ClockChangeReachesOnlyClockListeners) {
    useLocale(usLocale());
    TcxFormatController c;
    Log log;
    Listener a(log, "a");
    ClockListener b(log, "b");
    ClockListener d(log, "d");
    c.AddListener(&b);
    c.AddListener(&a);
    c.AddListener(&d);
    notifier().notifyTimeChanged();
    // The plain listener a gets nothing. b and d are told in the order they were added.
    EXPECT_EQ(log.calls, (std::vector<QString>{"b:time", "d:time"}));
    c.RemoveListener(&a);
    c.RemoveListener(&b);
    c.RemoveListener(&d);
}

TEST_F(FormatListeners, WatchLivesWhileTheListHasEntries) {
    useLocale(usLocale());
    TcxFormatController c;
    Log log;
    Listener a(log, "a");
    Listener b(log, "b");
    EXPECT_FALSE(c.isWatchingPlatform());
    c.AddListener(&a);
    c.AddListener(&b);
    EXPECT_TRUE(c.isWatchingPlatform());
    c.RemoveListener(&a);
    EXPECT_TRUE(c.isWatchingPlatform());
    // Removing a listener that is not in the list is harmless and does not change the watch.
    c.RemoveListener(&a); // not in the list any more
    c.RemoveListener(&b);
    EXPECT_FALSE(c.isWatchingPlatform());

    // Without listeners nothing reacts: the settings stay as they were read.
    platform::setCurrentLocale(dottedLocale());
    notifier().notifyLocaleChanged();
    EXPECT_TRUE(log.calls.empty());
    // The controller still gives the US mask, since nothing re-read the settings.
    EXPECT_EQ(c.StandardDateMask(), "!99/99/9999;1; ");

    c.AddListener(&a); // watching again after the list emptied
    notifier().notifyLocaleChanged();
    // a was built without a controller, so its entry carries no mask.
    EXPECT_EQ(log.calls, std::vector<QString>{"a:format"});
    c.RemoveListener(&a);
}

TEST_F(FormatListeners, ApplicationLocaleChangeEventIsASettingsChange) {
    useLocale(usLocale());
    TcxFormatController c;
    Log log;
    Listener a(log, "a");
    c.AddListener(&a);
    platform::setCurrentLocale(dottedLocale());
    QEvent event(QEvent::LocaleChange);
    // Sending a LocaleChange event to the application instance counts as a settings notice.
    QCoreApplication::sendEvent(QCoreApplication::instance(), &event);
    EXPECT_EQ(log.calls, std::vector<QString>{"a:format"});
    EXPECT_EQ(c.StandardDateMask(), R"x(!99\.99\.9999;1; )x");
    c.RemoveListener(&a);
}

TEST_F(FormatListeners, UpdateSwitchOffIgnoresSettingsChanges) {
    useLocale(usLocale());
    TcxFormatController c;
    Log log;
    ClockListener a(log, "a");
    c.AddListener(&a);
    setUpdateFormatSettings(false);
    platform::setCurrentLocale(dottedLocale());
    notifier().notifyLocaleChanged();
    EXPECT_TRUE(log.calls.empty());
    // With the switch off, the runtime settings keep the US short date, and no listener is told.
    EXPECT_EQ(formatSettings().shortDateFormat, "M/d/yyyy");
    EXPECT_EQ(c.StandardDateMask(), "!99/99/9999;1; ");
    notifier().notifyTimeChanged(); // the clock is not behind the switch
    EXPECT_EQ(log.calls, std::vector<QString>{"a:time"});
    c.RemoveListener(&a);
}

TEST_F(FormatListeners, ListenerRemovedWhileTheListIsToldIsSkipped) {
    useLocale(usLocale());
    TcxFormatController c;
    Log log;
    Listener a(log, "a");
    Listener b(log, "b");
    Listener d(log, "d");
    a.onFormat = [&] {
        // b and a are removed while the list is being told. b must be skipped, while d is still
        // reached.
        c.RemoveListener(&b);
        c.RemoveListener(&a);
    };
    c.AddListener(&a);
    c.AddListener(&b);
    c.AddListener(&d);
    notifier().notifyLocaleChanged();
    EXPECT_EQ(log.calls, (std::vector<QString>{"a:format", "d:format"}));
    EXPECT_EQ(c.listenerCount(), 1);
    c.RemoveListener(&d);
}

TEST_F(FormatListeners, ExceptionGoesToTheApplicationAndStopsTheHandling) {
    useLocale(usLocale());
    TcxFormatController c;
    Log log;
    Listener a(log, "a");
    Listener b(log, "b");
    a.onFormat = [] { throw std::runtime_error("listener failed"); };
    c.AddListener(&a);
    c.AddListener(&b);
    QString reported;
    platform::LocaleNotifier::setExceptionSink([&](std::exception_ptr e) {
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& ex) {
            reported = QString::fromUtf8(ex.what());
        }
    });
    // The exception goes to the sink, and notifyLocaleChanged itself does not throw.
    EXPECT_NO_THROW(notifier().notifyLocaleChanged());
    EXPECT_EQ(reported, "listener failed");
    // Handling stops at the throwing listener, so b is never told.
    EXPECT_EQ(log.calls, std::vector<QString>{"a:format"});
    c.RemoveListener(&a);
    c.RemoveListener(&b);
}

TEST_F(FormatListeners, DestroyedControllerStopsWatching) {
    useLocale(usLocale());
    Log log;
    Listener a(log, "a");
    {
        TcxFormatController c;
        // a is never removed. Destroying the controller alone must end its watch, so neither
        // notice reaches a.
        c.AddListener(&a);
    }
    notifier().notifyLocaleChanged();
    notifier().notifyTimeChanged();
    EXPECT_TRUE(log.calls.empty());
}

TEST_F(FormatListeners, ProgramWideControllerFollowsALocaleChange) {
    const platform::LocaleSettings before = platform::currentLocale();
    useLocale(usLocale());
    Log log;
    Listener a(log, "a", GlobalFormatController());
    GlobalFormatController()->AddListener(&a);

    platform::setCurrentLocale(dottedLocale());
    notifier().notifyLocaleChanged();
    // The listener hears the new mask, and every later look-up reaches the
    // same, refreshed controller.
    EXPECT_EQ(log.calls, std::vector<QString>{R"x(a:format !99\.99\.9999;1; )x"});
    EXPECT_EQ(GlobalFormatController()->StandardDateMask(), R"x(!99\.99\.9999;1; )x");

    // Leave the program-wide controller as the other tests found it.
    platform::setCurrentLocale(before);
    notifier().notifyLocaleChanged();
    GlobalFormatController()->RemoveListener(&a);
}

} // namespace
