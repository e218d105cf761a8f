/*
 * Checks that a notification from another thread cuts a wait short and is then spent, so the next
 * wait runs to its deadline.
 */
#include <chrono>
#include <thread>

#include <gmock/gmock.h>

#include "engine/core/Wakeup.h"

namespace ebrin {
namespace {

using Clock = std::chrono::steady_clock;
// A normal run is woken after about 5 ms; only a missed notification waits this long.
constexpr auto kLong = std::chrono::seconds(10);

TEST(Wakeup, EndsAWaitOnceAndOnlyOnce) {
    Wakeup::WaitUntil(Clock::now());
    std::thread ringer([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        Wakeup::Notify();
    });
    EXPECT_TRUE(Wakeup::WaitUntil(Clock::now() + kLong));
    ringer.join();
    const Clock::time_point due = Clock::now() + std::chrono::milliseconds(5);
    EXPECT_FALSE(Wakeup::WaitUntil(due));
    EXPECT_GE(Clock::now(), due);
}

}  // namespace
}  // namespace ebrin
