// The throw-site hook: errors still arrive intact after passing through it,
// the recorded address points into the function that raised them and is kept
// per thread, and a runtime without __cxa_throw stops the process with a
// message instead of jumping to address zero.
#include "platform/throwhook.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <thread>

namespace {
struct Custom {
    int code;
};

[[gnu::noinline]] void raiseRuntimeError() {
    throw std::runtime_error("from the first site");
}
[[gnu::noinline]] void raiseInt() {
    throw 7;
}
[[gnu::noinline]] void raiseCustom() {
    throw Custom{42};
}

// What a catch saw, as text, so the table can compare it.
std::string caught(void (*site)()) {
    try {
        site();
    } catch (const std::runtime_error& e) {
        return std::string("runtime_error:") + e.what();
    } catch (int v) {
        return "int:" + std::to_string(v);
    } catch (const Custom& c) {
        return "Custom:" + std::to_string(c.code);
    }
    return "nothing";
}

// The largest a throw site's body may plausibly be, instrumented builds included.
constexpr std::ptrdiff_t maxSiteBytes = 4096;
} // namespace

TEST(ThrowHook, ErrorArrivesIntactAndTheAddressPointsIntoTheRaisingFunction) {
    ASSERT_NE(platform::runtimeThrow(), nullptr);
    const struct {
        void (*site)();
        const char* seen;
    } cases[] = {
        {raiseRuntimeError, "runtime_error:from the first site"},
        {raiseInt, "int:7"},
        {raiseCustom, "Custom:42"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(caught(c.site), c.seen);
        const auto* at = static_cast<const char*>(platform::lastThrowAddress());
        const auto* start = reinterpret_cast<const char*>(c.site);
        ASSERT_NE(at, nullptr) << c.seen;
        EXPECT_GT(at, start) << c.seen;
        EXPECT_LT(at - start, maxSiteBytes) << c.seen;
    }
}

TEST(ThrowHook, AddressIsKeptPerThread) {
    caught(raiseInt);
    const void* here = platform::lastThrowAddress();
    const void* there = nullptr;
    const void* thereBefore = &there;
    std::thread other([&] {
        thereBefore = platform::lastThrowAddress();
        caught(raiseCustom);
        there = platform::lastThrowAddress();
    });
    other.join();
    EXPECT_EQ(thereBefore, nullptr);
    EXPECT_NE(there, nullptr);
    EXPECT_NE(there, here);
    EXPECT_EQ(platform::lastThrowAddress(), here);
}

TEST(ThrowHookDeathTest, MissingRuntimeThrowStopsWithAMessage) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(platform::handOverThrow(nullptr, nullptr,
                                         const_cast<std::type_info*>(&typeid(Custom)), nullptr),
                 "__cxa_throw was not found; cannot raise .*Custom");
}
