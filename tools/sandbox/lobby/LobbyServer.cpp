/*
 * Runs the lobby's end of the TCP link and keeps one LobbyClient for each connection. Update turns
 * transport events into changes of m_Clients and passes payloads to Receive, which decodes them,
 * records each packet and calls the handlers that topics registered through On. Replies go out
 * through SendPayload, for one client or, by way of BroadcastPayload, for all of them. A
 * LobbyClient lives until its disconnection is polled, so a pointer to one must not be kept beyond
 * that.
 */
#include "sandbox/lobby/LobbyServer.h"

#include <nlohmann/json.hpp>

#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "sandbox/Journal.h"
#include "sandbox/lobby/PacketJson.h"

namespace ebrin::sandbox {
namespace {

Journal::Entry EntryFor(const AnyPacket& packet) {
    Journal::Entry entry{std::string(packet.Class().Name()), Serialize::ToByte(packet.Class(), packet.Base())};
    const nlohmann::json fields = nlohmann::json::parse(PacketToJson(packet));
    for (const auto& [name, value] : fields.items()) {
        // The prefix covers both m_Password and m_PasswordOrGuestHash, which keeps them out of the
        // readable fields along with the token.
        if (name.starts_with("m_Password") || name == "m_Token") continue;
        entry.m_Fields[name] = value.is_string() ? value.get<std::string>() : value.dump();
        // An object is entered whole and then once more by its parts: a field m_A holding {"x":1}
        // gives m_A and also m_A.x with the text 1.
        if (!value.is_object()) continue;
        for (const auto& [inner, innerValue] : value.items())
            entry.m_Fields[std::string(name).append(1, '.').append(inner)] = innerValue.dump();
    }
    return entry;
}

}  // namespace

// One byte more than a client accepts, so that a command can overstep its limit.
LobbyServer::LobbyServer(Sandbox& sandbox)
    : m_Journal(sandbox.Get<Journal>()), m_Server({.m_MaxMessageSize = kMaxLobbyPayloadSize + 1}) {
    for (const std::string realm : {"", "PTR"}) {
        sandbox.m_ClientConfig[realm + "LobbyIP"] = kLoopback;
        sandbox.m_ClientConfig[realm + "LobbyPort"] = std::to_string(m_Server.Port());
    }
}

void LobbyServer::Update() {
    for (const auto& [kind, connection, payload] : m_Server.Poll()) {
        // Disconnections are handled before the m_IsDown test, so clients are also forgotten while
        // the lobby is down.
        if (kind == TransportEvent::Kind::Disconnected) {
            m_Clients.erase(connection);
        } else if (m_IsDown) {
            m_Server.Disconnect(connection);
        } else if (kind == TransportEvent::Kind::Connected) {
            m_Clients[connection].m_Connection = connection;
        } else if (const auto client = m_Clients.find(connection); client != m_Clients.end()) {
            Receive(client->second, payload);
        }
    }
}

void LobbyServer::Receive(LobbyClient& client, ByteView payload) {
    const std::optional<std::vector<AnyPacket>> packets = Serialize::fromBytes(payload);
    if (!packets) return Log::Error("The lobby received a payload that it cannot read");
    for (const AnyPacket& packet : *packets) {
        // Recording comes before the ignore test, so an ignored packet still shows in the journal.
        m_Journal.Record(EntryFor(packet));
        if (m_Ignored.contains(packet.Class().m_Id)) continue;
        // Several topics may register for one packet class; their handlers run in the order of
        // registration.
        for (auto [handler, end] = m_Handlers.equal_range(packet.Class().m_Id); handler != end; ++handler) {
            Guarded(nullptr, [&, &run = handler->second] { run(client, packet); });
        }
    }
}

void LobbyServer::SendPayload(const LobbyClient& client, ByteView payload) {
    m_Server.Send(client.m_Connection, payload);
}

void LobbyServer::BroadcastPayload(ByteView payload) {
    if (m_Clients.empty()) throw Refusal("no client is connected to the lobby");
    for (const auto& [connection, client] : m_Clients) SendPayload(client, payload);
}

LobbyClient* LobbyServer::ClientPlaying(std::uint32_t characterId) {
    for (auto& [connection, client] : m_Clients) {
        if (client.m_Character && client.m_Character->m_Id == characterId) return &client;
    }
    return nullptr;
}

void LobbyServer::DropEveryClient() {
    // Entries are erased in Update, when the disconnection is polled, so the map does not change
    // under this loop.
    for (const auto& [connection, client] : m_Clients) m_Server.Disconnect(connection);
}

REGISTER_TOPIC(LobbyServer);

}  // namespace ebrin::sandbox
