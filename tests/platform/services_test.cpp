// Posted private messages, the event-hook registry, beep hook, colours, the
// work area of the real screens, the system clock and the layout text height.
// A replaced clock is checked where it counts: the two-digit-year windows of
// tests/platform/locale_icu_test.cpp follow it.
#include "platform/clock.h"
#include "platform/eventhooks.h"
#include "platform/feedback.h"
#include "platform/messages.h"
#include "platform/syscolors.h"
#include "platform/textmetrics.h"
#include "platform/workarea.h"

#include <QApplication>
#include <QDateTime>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {
class Receiver : public QObject {
public:
    std::vector<std::pair<int, QVariant>> received;
    bool event(QEvent* e) override {
        if (e->type() >= QEvent::User) {
            received.emplace_back(e->type(), static_cast<platform::PrivateMessage*>(e)->argument());
            return true;
        }
        return QObject::event(e);
    }
};
} // namespace

TEST(PrivateMessages, DeliveredAfterTheHandlerInOrderAndRemovable) {
    static const QEvent::Type show = platform::registerPrivateMessage();
    static const QEvent::Type close = platform::registerPrivateMessage();
    ASSERT_NE(show, close);
    Receiver r;
    platform::postPrivateMessage(&r, show, 1);
    platform::postPrivateMessage(&r, close, 2);
    platform::postPrivateMessage(&r, show, 3);
    EXPECT_TRUE(r.received.empty()) << "posted messages wait for the loop";
    platform::removePostedMessages(&r, show);
    platform::removePostedMessages(&r, show); // nothing waiting: harmless
    QCoreApplication::sendPostedEvents(&r);
    ASSERT_EQ(r.received.size(), 1u);
    EXPECT_EQ(r.received[0].first, close);
    EXPECT_EQ(r.received[0].second.toInt(), 2);
}

TEST(EventHooks, NewestFirstSwallowAndRemove) {
    QWidget w;
    w.resize(50, 50);
    w.show();
    std::vector<int> order;
    auto& hooks = platform::EventHooks::instance();
    const int a = hooks.add([&](QObject* o, QEvent* e) {
        if (o == &w && e->type() == QEvent::MouseButtonPress)
            order.push_back(1);
        return false;
    });
    const int b = hooks.add([&](QObject* o, QEvent* e) {
        if (o == &w && e->type() == QEvent::MouseButtonPress) {
            order.push_back(2);
            return true; // swallowed: hook a never sees it
        }
        return false;
    });
    QTest::mouseClick(&w, Qt::LeftButton);
    EXPECT_EQ(order, std::vector<int>({2}));
    hooks.remove(b);
    order.clear();
    QTest::mouseClick(&w, Qt::LeftButton);
    EXPECT_EQ(order, std::vector<int>({1}));
    hooks.remove(a);
    EXPECT_TRUE(hooks.empty());
}

TEST(Feedback, BeepHookCountsAndTimerRepeats) {
    int beeps = 0;
    platform::setBeepHook([&] { ++beeps; });
    platform::beep();
    platform::beep();
    platform::setBeepHook({});
    EXPECT_EQ(beeps, 2);
    EXPECT_GT(platform::doubleClickTime(), 0);

    platform::RepeatTimer timer;
    int ticks = 0;
    timer.start(5, [&] {
        if (++ticks == 3)
            timer.stop();
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return !timer.isActive(); }, 2000));
    EXPECT_EQ(ticks, 3);
}

TEST(SystemColours, ResolveThroughThePinnedPalette) {
    QPalette p;
    p.setColor(QPalette::Active, QPalette::Button, QColor(1, 2, 3));
    p.setColor(QPalette::Active, QPalette::Highlight, QColor(4, 5, 6));
    p.setColor(QPalette::Active, QPalette::Base, QColor(7, 8, 9));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(10, 11, 12));
    p.setColor(QPalette::Active, QPalette::ButtonText, QColor(13, 14, 15));
    platform::pinSystemPalette(p);
    EXPECT_EQ(platform::colorToRgb(platform::clBtnFace), QColor(1, 2, 3));
    EXPECT_EQ(platform::colorToRgb(platform::clHighlight), QColor(4, 5, 6));
    EXPECT_EQ(platform::colorToRgb(platform::clWindow), QColor(7, 8, 9));
    EXPECT_EQ(platform::colorToRgb(platform::clGrayText), QColor(10, 11, 12));
    EXPECT_EQ(platform::colorToRgb(platform::clBtnText), QColor(13, 14, 15));
    // RGB values are stored blue-green-red.
    EXPECT_EQ(platform::colorToRgb(0x00336699), QColor(0x99, 0x66, 0x33));
    EXPECT_FALSE(platform::colorToRgb(platform::clDefault).isValid());
    EXPECT_FALSE(platform::colorToRgb(platform::clNone).isValid());
    platform::resetSystemPalette();
}

TEST(WorkArea, TheScreenUnderThePointElseThePrimaryScreen) {
    QScreen* primary = QGuiApplication::primaryScreen();
    ASSERT_NE(primary, nullptr);
    const QRect screen = primary->geometry();
    EXPECT_EQ(platform::workAreaAt(screen.center()), primary->availableGeometry());
    EXPECT_EQ(platform::workAreaAt(screen.bottomRight()), primary->availableGeometry());
    // A point on no screen (a window dragged off the desktop) still gets an area
    // to place a popup in.
    EXPECT_EQ(platform::workAreaAt(screen.bottomRight() + QPoint(100000, 100000)),
              primary->availableGeometry());
}

TEST(Clock, SystemClockIsTheLocalDateAndTime) {
    // Read between two local times; retry while the minute turns over.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const QDateTime before = QDateTime::currentDateTime();
        const platform::LocalDateTime t = platform::now();
        const QDateTime after = QDateTime::currentDateTime();
        if (before.date() != after.date() || before.time().minute() != after.time().minute())
            continue;
        EXPECT_EQ(QDate(t.year, t.month, t.day), before.date());
        EXPECT_EQ(t.hour, before.time().hour());
        EXPECT_EQ(t.minute, before.time().minute());
        EXPECT_GE(t.second, before.time().second());
        EXPECT_LE(t.second, after.time().second());
        EXPECT_GE(t.millisecond, 0);
        EXPECT_LT(t.millisecond, 1000);
        return;
    }
    FAIL() << "the minute kept turning over";
}

TEST(TextMetrics, MulDivRoundsHalfAwayFromZero) {
    const int cases[][4] = {{11, 144, 96, 17}, {508, 14, 13, 547}, {13, 13, 13, 13}, {1, 1, 2, 1},
                            {-1, 1, 2, -1},    {151, 20, 13, 232}, {3, 1, 0, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(platform::mulDiv(c[0], c[1], c[2]), c[3]) << c[0] << "*" << c[1] << "/" << c[2];
}

TEST(TextMetrics, LayoutTextHeightFromDesignMetrics) {
    // DejaVu Sans: winAscent 1901, winDescent 483, 2048 units per em.
    QFont font(QStringLiteral("DejaVu Sans"));
    ASSERT_TRUE(QFontDatabase::families().contains(QStringLiteral("DejaVu Sans")));
    font.setPixelSize(11);
    EXPECT_EQ(platform::layoutTextHeight(font), 13); // 10 + 3
    font.setPixelSize(17);
    EXPECT_EQ(platform::layoutTextHeight(font), 20); // 16 + 4
}
