#pragma once

#include <set>

#include "engine/net/transport/TcpServer.h"
#include "net/lobby/packets/Serialize.h"
#include "sandbox/lobby/Accounts.h"

namespace ebrin::sandbox {

class Journal;

/// A client on the lobby link. It is gone when its link is, so what acts later keeps the connection id instead.
struct LobbyClient {
    ConnectionId m_Connection = 0;
    /// Null until it has logged in.
    Account* m_Account = nullptr;
    /// Null until it has chosen one.
    std::shared_ptr<Character> m_Character;
};

/// The server's end of the lobby link: it records every packet and hands it to the topics that asked for its class.
class LobbyServer : public Topic {
public:
    enum class From { LoggedIn, Anyone };

    explicit LobbyServer(Sandbox& sandbox);

    void Update() override;

    template <LobbyPacket P>
    void On(std::function<void(LobbyClient&, const P&)> handler, From from = From::LoggedIn) {
        m_Handlers.emplace(P::kId, [handler, from](LobbyClient& client, const AnyPacket& packet) {
            if (client.m_Account || from == From::Anyone) handler(client, *packet.As<P>());
        });
    }

    template <LobbyPacket P>
    void Send(const LobbyClient& client, const P& packet) {
        SendPayload(client, Serialize::ToByte(packet));
    }

    /// For commands: throws a Refusal when no client is connected.
    template <LobbyPacket P>
    void Broadcast(const P& packet) {
        BroadcastPayload(Serialize::ToByte(packet));
    }

    void SendPayload(const LobbyClient& client, ByteView payload);
    void BroadcastPayload(ByteView payload);

    LobbyClient* ClientPlaying(std::uint32_t characterId);
    std::map<ConnectionId, LobbyClient>& Clients() { return m_Clients; }

    void DropEveryClient();

    /// While set, every connection is closed as soon as it is made.
    bool m_IsDown = false;
    /// Packets of these ids are recorded and get no answer.
    std::set<std::int16_t> m_Ignored;

private:
    void Receive(LobbyClient& client, ByteView payload);

    Journal& m_Journal;
    TcpServer m_Server;
    std::map<ConnectionId, LobbyClient> m_Clients;
    std::multimap<std::int16_t, std::function<void(LobbyClient&, const AnyPacket&)>> m_Handlers;
};

}  // namespace ebrin::sandbox
