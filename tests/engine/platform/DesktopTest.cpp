/*
 * Checks which links may be opened, which addresses count as secure, and when scheduled
 * notifications appear. Opened links and shown notifications are read back from lists, so nothing
 * has to appear on the desktop. Time is frozen and moved by hand, which makes the delivery checks
 * exact.
 */
#include <gmock/gmock.h>

#include "engine/core/WallClock.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/Notifications.h"
#include "engine/platform/Url.h"
#include "engine/scene/World.h"

namespace ebrin {
namespace {

using namespace std::chrono_literals;

TEST(Desktop, OpensWebLinksOnly) {
    // Besides other schemes and texts without one, this refuses web links with a space or line
    // break in or before them. A link is taken as it is or not at all, never trimmed.
    for (const char* url :
         {"file:///etc/passwd", "javascript:alert(1)", "--help", "example.test", "", " https://example.test",
          "https://example.test/a b", "https://example.test/\nx", "ftp://example.test"}) {
        EXPECT_FALSE(Desktop::OpenLink(url)) << url;
    }
    EXPECT_TRUE(Desktop::OpenLink("https://example.test/news?page=2&lang=fr"));
    // The list holds the accepted link alone, so the refused ones were not passed on either.
    EXPECT_THAT(Desktop::OpenedLinks(), testing::ElementsAre("https://example.test/news?page=2&lang=fr"));
}

TEST(Url, PlainHttpIsSecureOnLoopbackOnly) {
    for (const char* url : {"https://example.test", "http://127.0.0.1:8080/a", "http://localhost", "http://[::1]:80"}) {
        EXPECT_TRUE(Url::IsSecure(url)) << url;
    }
    for (const char* url :
         {"http://example.test", "http://127.0.0.1.example.test", "http://localhost@example.test", "http://10.0.0.1"}) {
        EXPECT_FALSE(Url::IsSecure(url)) << url;
    }
}

TEST(Notifications, AreShownOnceWhenTheLocalClockReachesThem) {
    World world;
    const WallClock::TimePoint start(1000h);
    // Moves the clock to a time counted from the start, runs one step and returns how many
    // notifications have been shown so far, not just in that step.
    const auto showAfter = [&](std::chrono::hours elapsed) {
        WallClock::Freeze(start + elapsed, 2h);
        world.Step(Time::kFixedStep);
        return Notifications::Shown().size();
    };
    // Freezes the clock first, since the delivery times below are computed from LocalNow.
    showAfter(0h);
    Notifications::RegisterChannel({.m_Id = "game"});
    Notifications::Schedule({.m_ChannelId = "game", .m_DeliveryTime = WallClock::LocalNow() + 48h});
    Notifications::Schedule({.m_ChannelId = "game", .m_DeliveryTime = WallClock::LocalNow() + 24h});
    // Due at once but on a channel that was not registered, so it must not be counted at 23 hours.
    Notifications::Schedule({.m_ChannelId = "unknown", .m_DeliveryTime = WallClock::LocalNow()});

    EXPECT_EQ(showAfter(23h), 0u);
    // The second one scheduled is due first, so the order of scheduling does not matter. An hour
    // later the count is still 1, as it is not shown again.
    EXPECT_EQ(showAfter(24h), 1u);
    EXPECT_EQ(showAfter(25h), 1u);
    Notifications::CancelAll();
    // The one due now was cancelled; the count of 1 is the notification already shown.
    EXPECT_EQ(showAfter(48h), 1u);
}

}  // namespace
}  // namespace ebrin
