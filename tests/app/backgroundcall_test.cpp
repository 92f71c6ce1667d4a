// runInBackground: the call runs on another thread while this thread's loop
// goes on (the call waits for something only the loop can give it), the
// call's own exception comes back to the caller.
#include "app/backgroundcall.h"

#include <QApplication>
#include <QTimer>
#include <chrono>
#include <future>
#include <gtest/gtest.h>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {
struct ServerGone : std::runtime_error {
    using std::runtime_error::runtime_error;
};
} // namespace

TEST(BackgroundCall, TheLoopRunsWhileTheCallWaits) {
    std::promise<void> fromTheLoop;
    QTimer::singleShot(0, [&] { fromTheLoop.set_value(); });
    std::thread::id callThread;
    bool loopAnswered = false;
    app::runInBackground([&] {
        callThread = std::this_thread::get_id();
        loopAnswered = fromTheLoop.get_future().wait_for(std::chrono::seconds(20)) ==
                       std::future_status::ready;
    });
    EXPECT_TRUE(loopAnswered) << "the timer ran on this thread during the call";
    EXPECT_NE(callThread, std::this_thread::get_id());
}

TEST(BackgroundCall, TheCallsExceptionReachesTheCaller) {
    try {
        app::runInBackground([] { throw ServerGone("server closed the connection"); });
        FAIL() << "no exception";
    } catch (const ServerGone& e) {
        EXPECT_STREQ(e.what(), "server closed the connection");
    }
}

// A call started from the loop while another call waits (the loop's own
// events go on during a call) runs once the first has ended; both return.
TEST(BackgroundCall, ACallStartedFromTheLoopDuringAnotherRunsAfterIt) {
    std::promise<void> release;
    std::vector<std::string> order;
    std::mutex orderMutex;
    const auto note = [&](const char* what) {
        const std::lock_guard<std::mutex> lock(orderMutex);
        order.emplace_back(what);
    };
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(0, [&] { release.set_value(); });
        app::runInBackground([&] { note("second"); });
        note("second returned");
    });
    app::runInBackground([&] {
        ASSERT_EQ(release.get_future().wait_for(std::chrono::seconds(20)),
                  std::future_status::ready);
        note("first");
    });
    note("first returned");
    EXPECT_EQ(order,
              (std::vector<std::string>{"first", "second", "second returned", "first returned"}));
}

// The program's end: the posted call that runs is waited for (it must not run
// on while the libraries' exit handlers tear down what it uses), the ones
// still queued are dropped, and the worker starts again for a later call.
TEST(BackgroundCall, FinishingWaitsForTheRunningCallAndDropsTheQueued) {
    std::promise<void> started;
    std::promise<void> release;
    bool firstEnded = false;
    bool queuedRan = false;
    app::postInBackground([&] {
        started.set_value();
        // Held until the finish is under way on this side.
        release.get_future().wait();
        firstEnded = true;
    });
    app::postInBackground([&] { queuedRan = true; });
    ASSERT_EQ(started.get_future().wait_for(std::chrono::seconds(20)), std::future_status::ready);
    // Long enough for the finish to have dropped the queued call first.
    std::thread releaser([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        release.set_value();
    });
    app::finishBackgroundCalls();
    releaser.join();
    EXPECT_TRUE(firstEnded) << "finishing returned while the call still ran";
    EXPECT_FALSE(queuedRan);

    bool later = false;
    app::runInBackground([&] { later = true; });
    EXPECT_TRUE(later);
}
