/*
 * A handler may put another in its own place and destroy the connection that is calling it, and
 * must still finish with its captures intact: the 64 letters are read after both, and the new
 * handler, which would add -1, never hears this message.
 */
#include <memory>

#include <gtest/gtest.h>

#include "engine/net/link/Messages.h"
#include "engine/net/link/NetworkConnection.h"

namespace ebrin {
namespace {

TEST(MapConnection, AHandlerMayDestroyItsConnectionAndReplaceItselfMidway) {
    std::vector<double> heard;
    auto connection = std::make_unique<NetworkConnection>([](ByteView) {});
    connection->RegisterHandler<TimePong>([&, tag = std::string(64, 'x')](const TimePong& pong) {
        connection->RegisterHandler<TimePong>([&](const TimePong&) { heard.push_back(-1); });
        heard.push_back(pong.m_ServerTime);
        connection.reset();
        // What it holds must outlive that.
        heard.push_back(static_cast<double>(tag.size()));
    });

    connection->Receive(PackMessage(TimePong{0, 7}));
    EXPECT_EQ(heard, (std::vector<double>{7, 64}));
}

}  // namespace
}  // namespace ebrin
