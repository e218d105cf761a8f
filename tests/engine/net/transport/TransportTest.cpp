/*
 * Runs a real client and server against each other over loopback and checks the events that each
 * end reports. Join brings up a connection and consumes the "up" event on both sides, so that
 * later checks start from a clean slate. Await polls one end and turns its events into short
 * texts, whose order is then compared. The cases cover closing, failed attempts, size limits and a
 * peer that does not read.
 */
#include <gmock/gmock.h>

#include "engine/net/transport/TcpClient.h"
#include "engine/net/transport/TcpServer.h"
#include "tests/support/Eventually.h"
#include "tests/support/TestLog.h"

namespace ebrin {
namespace {

using testing::ElementsAre;
using Story = std::vector<std::string>;

/// Polls until that many events have come: "up", "down", or a message's text.
Story Await(auto& end, std::size_t count) {
    Story story;
    // Each poll is taken over whole, so the story can be longer than the count and the caller's
    // comparison then fails on the surplus. When the wait runs out, the failure is noted and what
    // did come is still returned.
    EXPECT_TRUE(Eventually([&] {
        for (const TransportEvent& event : end.Poll()) {
            using enum TransportEvent::Kind;
            story.emplace_back(event.m_Kind == Data        ? AsText(event.m_Payload)
                               : event.m_Kind == Connected ? "up"
                                                           : "down");
        }
        return story.size() >= count;
    }));
    return story;
}

void Join(TcpClient& client, TcpServer& server) {
    ASSERT_TRUE(client.Connect("127.0.0.1", server.Port()));
    ASSERT_THAT(Await(client, 1), ElementsAre("up"));
    ASSERT_THAT(Await(server, 1), ElementsAre("up"));
}

// The id the server gives to its first connection. A client that joins again gets another, so this
// one serves only until the first connection has ended.
constexpr ConnectionId kFirstPeer = 1;

TEST(Transport, DeliversWhatWasSentBeforeACloseOrADestruction) {
    TcpServer server;
    {
        TcpClient client;
        Join(client, server);
        server.Send(kFirstPeer, AsBytes("kick"));
        // Closing straight after sending must not overtake the message: the client gets "kick"
        // first and "down" after it.
        server.Disconnect(kFirstPeer);
        EXPECT_THAT(Await(server, 1), ElementsAre("down"));
        EXPECT_THAT(Await(client, 2), ElementsAre("kick", "down"));

        Join(client, server);
        // The empty text must arrive as a message of its own. The client is destroyed right after
        // the loop, so what it has queued must still go out.
        for (const char* text : {"one", "", "three"}) client.Send(AsBytes(text));
    }
    EXPECT_THAT(Await(server, 4), ElementsAre("one", "", "three", "down"));
}

TEST(Transport, EveryAttemptEndsInExactlyOneDisconnectedEvent) {
    TcpServer server;
    TcpClient client;
    // The temporary server is gone at the end of this statement, which leaves a port that nobody
    // listens on.
    const std::uint16_t closedPort = TcpServer().Port();
    client.Connect("127.0.0.1", closedPort);
    // An attempt is still pending, as its end has not been polled yet. The second call is refused
    // and must not add an event of its own.
    EXPECT_FALSE(client.Connect("127.0.0.1", server.Port()));
    EXPECT_THAT(Await(client, 1), ElementsAre("down"));
    EXPECT_FALSE(client.Send(AsBytes("lost")));

    Join(client, server);
    client.Disconnect();
    // The repeated call adds no second "down". IsConnected turns false at once, though the event
    // is still waiting to be polled.
    client.Disconnect();
    EXPECT_FALSE(client.IsConnected());
    client.Connect("localhost", server.Port());
    EXPECT_THAT(Await(client, 2), ElementsAre("down", "up"));
    EXPECT_TRUE(client.IsConnected());
}

TEST(Transport, RefusesMessagesAboveTheLimitInBothDirections) {
    TcpServer server;
    TcpClient client({.m_MaxMessageSize = 4});
    Join(client, server);
    TestLog::Allow("too large");
    // Refusing an outgoing message leaves the connection up, as the "1234" that arrives afterwards
    // shows.
    EXPECT_FALSE(client.Send(AsBytes("12345")));
    for (const char* text : {"1234", "12345", "1"}) server.Send(kFirstPeer, AsBytes(text));
    // Exactly 4 bytes pass. The fifth byte of the next message ends the connection, so the "1"
    // behind it is not delivered.
    EXPECT_THAT(Await(client, 2), ElementsAre("1234", "down"));
    EXPECT_THAT(Await(server, 1), ElementsAre("down"));
}

// A burst that the peer does not read is cut once the peer has taken nothing for a while, or has fallen too far
// behind; the sender says which, once.
TEST(Transport, AFloodIsLeftInTheSendersBuffersUntilItGivesUp) {
    struct Case {
        std::chrono::milliseconds m_SendTimeout;
        int m_Messages;
        const char* m_Reason;
    };
    const Bytes message(32768);
    // 384 messages of 32 KiB make 12 MiB, cut by the short timeout. 1024 make 32 MiB, and with a
    // timeout of an hour only the size of the backlog can end that case.
    for (const auto& [timeout, messages, reason] :
         {Case{std::chrono::milliseconds(100), 384, "made no progress in 100 ms"},
          Case{std::chrono::hours(1), 1024, "fallen"}}) {
        SCOPED_TRACE(reason);
        // The log's counts run on across cases, so each case compares against the count it started
        // with.
        const int dropped = TestLog::Count("Dropping a peer");
        const int givenReason = TestLog::Count(reason);
        TcpServer server({.m_SendTimeout = timeout});
        TcpClient client;
        Join(client, server);
        for (int i = 0; i < messages; ++i) server.Send(kFirstPeer, message);
        EXPECT_THAT(Await(server, 1), ElementsAre("down"));
        // The client was not polled during the burst. At most 2 MiB, or 64 messages, may have
        // piled up on its side; the rest stayed with the sender.
        EXPECT_LE(client.Poll().size() * message.size(), 2u << 20);
        EXPECT_EQ(TestLog::Count(reason) - givenReason, 1);
        EXPECT_EQ(TestLog::Count("Dropping a peer") - dropped, 1);
    }
}

}  // namespace
}  // namespace ebrin
