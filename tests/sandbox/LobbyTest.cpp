/*
 * Talks to the sandbox's lobby through a real socket, as a client would. Send writes packets, and
 * Next updates the sandbox until a reply is there and insists on its class, so each test spells
 * out the exact sequence of replies. Replies that arrive together wait in m_Inbox for later calls.
 * The last test turns to the text orders that search the packets the lobby has received.
 */
#include <deque>

#include <gmock/gmock.h>

#include "engine/net/transport/TcpClient.h"
#include "net/lobby/packets/Liveness.h"
#include "net/lobby/packets/LobbyToClient.h"
#include "sandbox/lobby/Logins.h"
#include "sandbox/lobby/Tickets.h"
#include "tests/support/Eventually.h"

namespace ebrin::sandbox {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class SandboxLobby : public testing::Test {
protected:
    // Getting Logins comes before connecting, and the first event must have come before anything
    // is sent. What is polled here is dropped and never reaches m_Inbox.
    void SetUp() override {
        m_Sandbox.Get<Logins>();
        m_Link.Connect(kLoopback, ParseNumber<std::uint16_t>(m_Sandbox.m_ClientConfig["LobbyPort"]).value());
        ASSERT_TRUE(Eventually([&] { return !m_Link.Poll().empty(); }));
    }

    // Each packet goes out as a message of its own, in the order of the arguments.
    void Send(const auto&... packets) { (m_Link.Send(Serialize::ToByte(packets)), ...); }

    /// The next packet, which must be of that class.
    template <class P>
    P Next() {
        // If nothing arrives in time the test goes on to at(0), which throws on the empty inbox.
        EXPECT_TRUE(Eventually([&] {
            m_Sandbox.Update();
            for (const TransportEvent& event : m_Link.Poll())
                m_Inbox.push_back(Serialize::fromBytes(event.m_Payload)->at(0));
            return !m_Inbox.empty();
        }));
        const AnyPacket packet = m_Inbox.at(0);
        // Taken out before its class is checked, so a packet of the wrong class is used up too.
        m_Inbox.pop_front();
        if (!packet.As<P>()) throw Refusal("received {} in place of {}", packet.Class().Name(), P::kTypeName);
        return *packet.As<P>();
    }

    Sandbox m_Sandbox;
    TcpClient m_Link;
    std::deque<AnyPacket> m_Inbox;
};

TEST_F(SandboxLobby, AGuestMakesACharacterAndGetsATicketThatWorksOnce) {
    Send(LoginMsg{.m_Account = "#GUEST"});
    const NullableString hash = Next<RegisterGuestHash>().m_Hash;
    EXPECT_TRUE(Next<CharactersAvailableMsg>().m_CharactersId.empty());

    // Four packets bring three replies: the choices for a new character, an error that keeps the
    // link open, and the new list.
    Send(RaceChooseMsg(), RaceChooseMsg(), CharacterCreateMsg{.m_Name = "A"}, CharacterCreateMsg{.m_Name = "Renée"});
    EXPECT_FALSE(Next<CharactersCreationMsg>().m_BaseEquipmentForCreation.empty());
    EXPECT_FALSE(Next<ErrorMsg>().causesDisconnect);
    Next<CharactersAvailableMsg>();

    // The hash stands in for a password and brings the same guest back. With one character listed,
    // index 1 gets an error and the default selection gets a ticket.
    Send(LoginMsg{.m_Account = "#GUEST", .m_PasswordOrGuestHash = hash}, CharacterSelectMsg{.m_Index = 1},
         CharacterSelectMsg());
    EXPECT_THAT(Next<CharactersAvailableMsg>().m_CharacterNames, ElementsAre("Renée"));
    Next<ErrorMsg>();
    const std::string token = Next<SwitchServerMsg>().m_ServerDefinition.m_Token;
    EXPECT_EQ(m_Sandbox.Get<Tickets>().Redeem(token).value().m_Character->m_Name, "Renée");
    // The first call used the ticket up.
    EXPECT_FALSE(m_Sandbox.Get<Tickets>().Redeem(token));
}

TEST_F(SandboxLobby, AWrongPasswordOpensNothingAndNoPasswordIsListed) {
    const RegisterMsg form{.m_Account = "fox@example.org", .m_Password = "open sesame"};
    // Five packets, four replies: the second registration is refused, and between it and the pong
    // there is a single error, so asking for a race opens nothing without a login.
    Send(form, form, LoginMsg{.m_Account = form.m_Account, .m_PasswordOrGuestHash = "sesame"}, RaceChooseMsg(),
         PingMsg());
    EXPECT_EQ(Next<RegisterResponse>().m_ResponseID, RegisterResponse::kAccepted);
    EXPECT_EQ(Next<RegisterResponse>().m_ResponseID, RegisterResponse::kRefused);
    Next<ErrorMsg>();
    Next<PongMsg>();

    Send(LoginMsg{.m_Account = form.m_Account, .m_PasswordOrGuestHash = form.m_Password});
    Next<CharactersAvailableMsg>();
    // "sesame" is part of both the right password and the wrong one, so neither may show up in the
    // listing.
    EXPECT_THAT(m_Sandbox.Execute("received"), testing::AllOf(HasSubstr("fox@example.org"), Not(HasSubstr("sesame"))));
}

TEST_F(SandboxLobby, SentFindsEachPacketOnceAndInOrder) {
    Send(CharacterSelectMsg{.m_Index = 1}, CharacterDeleteMsg(), CharacterSelectMsg{.m_Index = 2}, PingMsg());
    // The ping was sent last, so its pong shows that the three packets before it have been
    // received.
    Next<PongMsg>();
    // None of these may use up a packet, or the orders below would fail.
    for (const char* refused :
         {"sent LoginMsg", "sent CharacterSelectMsg m_Index=3", "sent PingMsg 00", "unsent PingMsg"}) {
        EXPECT_THROW(m_Sandbox.Execute(refused), Refusal) << refused;
    }
    m_Sandbox.Execute("sent CharacterSelectMsg m_Index=2");
    // One was sent, but before the selection just found; the search goes on from there and doesn't
    // look back.
    m_Sandbox.Execute("unsent CharacterDeleteMsg");
    m_Sandbox.Execute("sent PingMsg " + ToHex(Serialize::ToByte(PingMsg())));
    // The only ping was used up by the line above.
    EXPECT_THROW(m_Sandbox.Execute("sent PingMsg"), Refusal);
}

}  // namespace
}  // namespace ebrin::sandbox
