// The settings-change and clock-change notifier: the application's
// LocaleChange event, the direct calls tests use, and the clock watch.
#include "platform/localenotifier.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QLocale>
#include <QWidget>

namespace {

using platform::LocaleNotifier;

struct Counts {
    int locale = 0;
    int time = 0;
};

class LocaleNotifierTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& n = LocaleNotifier::instance();
        m_connections[0] =
            QObject::connect(&n, &LocaleNotifier::localeChanged, [this] { ++m_counts.locale; });
        m_connections[1] =
            QObject::connect(&n, &LocaleNotifier::timeChanged, [this] { ++m_counts.time; });
    }
    void TearDown() override {
        for (auto& c : m_connections)
            QObject::disconnect(c);
    }
    Counts m_counts;
    QMetaObject::Connection m_connections[2];
};

TEST_F(LocaleNotifierTest, DirectCallsFireTheirOwnNotice) {
    LocaleNotifier::instance().notifyLocaleChanged();
    EXPECT_EQ(m_counts.locale, 1);
    EXPECT_EQ(m_counts.time, 0);
    LocaleNotifier::instance().notifyTimeChanged();
    EXPECT_EQ(m_counts.locale, 1);
    EXPECT_EQ(m_counts.time, 1);
}

TEST_F(LocaleNotifierTest, ApplicationLocaleChangeIsASettingsChange) {
    QEvent event(QEvent::LocaleChange);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &event);
    EXPECT_EQ(m_counts.locale, 1);
}

TEST_F(LocaleNotifierTest, WidgetLocaleChangeIsNot) {
    QWidget widget;
    widget.setLocale(QLocale(QLocale::Romanian, QLocale::Romania)); // sends LocaleChange to it
    QEvent event(QEvent::LocaleChange);
    QCoreApplication::sendEvent(&widget, &event);
    EXPECT_EQ(m_counts.locale, 0);
}

TEST_F(LocaleNotifierTest, OneInstanceWithAnArmedClockWatch) {
    EXPECT_EQ(&LocaleNotifier::instance(), &LocaleNotifier::instance());
    // timerfd with TFD_TIMER_CANCEL_ON_SET exists on every supported kernel.
    EXPECT_TRUE(LocaleNotifier::instance().clockWatchActive());
    QCoreApplication::processEvents(); // an unchanged clock fires nothing
    EXPECT_EQ(m_counts.time, 0);
}

TEST(LocaleNotifierExceptions, ReportedToTheSinkWhenSet) {
    LocaleNotifier::reportException(std::make_exception_ptr(1)); // no sink: dropped
    int seen = 0;
    LocaleNotifier::setExceptionSink([&](std::exception_ptr e) {
        try {
            std::rethrow_exception(e);
        } catch (int v) {
            seen = v;
        }
    });
    LocaleNotifier::reportException(std::make_exception_ptr(7));
    LocaleNotifier::setExceptionSink({});
    EXPECT_EQ(seen, 7);
}

} // namespace
