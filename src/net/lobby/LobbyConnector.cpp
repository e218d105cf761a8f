/*
 * Runs the lobby link as a single TCP client that is made on demand and destroyed when the link is
 * lost. Pump moves received payloads into a locked queue, which GetPacketQueue empties. Config has
 * to come before TryConnection, which reads the stored host and port.
 */
#include "net/lobby/LobbyConnector.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"

namespace ebrin {

std::unique_ptr<LobbyConnector> LobbyConnector::singleton;
ConnectorConfiguration LobbyConnector::m_Config;

ON_PROCESS_RESET(LobbyConnector::Drop(); LobbyConnector::Config({}, 0, 0));

LobbyConnector::LobbyConnector()
    : TcpClient(
          {.m_MaxMessageSize = kMaxLobbyPayloadSize, .m_NoDelay = true, .m_SendTimeout = std::chrono::seconds(15)}) {
    Log::Info("New Lobby Connector");
}

LobbyConnector& LobbyConnector::InstanceOrNew() {
    // Uses plain new because std::make_unique cannot reach the private constructor.
    if (!singleton) singleton.reset(new LobbyConnector);
    return *singleton;
}

void LobbyConnector::Config(std::string ip, std::int32_t portMin, std::int32_t portMax) {
    m_Config = {std::move(ip), portMin, portMax};
}

void LobbyConnector::TryConnection(std::int32_t triedNumber) {
    // The try number is an offset: a first port of 7000 and try 2 give 7002.
    Connect(m_Config.m_Host, static_cast<std::uint16_t>(m_Config.m_PortMin + triedNumber));
}

void LobbyConnector::Disconnection() {
    if (singleton) singleton->Disconnect();
}

void LobbyConnector::SendPayload(ByteView payload) {
    if (singleton) {
        // Qualified, because the Send template of this class hides the base's.
        singleton->TcpClient::Send(payload);
    } else {
        Log::Warning("The lobby link is down: a packet was dropped");
    }
}

void LobbyConnector::Pump() {
    if (!singleton) return;
    for (TransportEvent& event : singleton->Poll()) {
        if (event.m_Kind == TransportEvent::Kind::Data) singleton->HandleMessage(std::move(event.m_Payload));
        // Returns at once: the instance is destroyed in there, and with it what the loop works on.
        if (event.m_Kind == TransportEvent::Kind::Disconnected) return OnDisconnected();
    }
}

void LobbyConnector::HandleMessage(Bytes buffer) {
    const std::scoped_lock lock(m_Mutex);
    m_ConcurrentQueue.push_back(std::move(buffer));
}

std::vector<Bytes> LobbyConnector::GetPacketQueue() {
    if (!singleton) return {};
    const std::scoped_lock lock(singleton->m_Mutex);
    // Leaves an empty queue behind, so the caller handles the payloads without holding the lock.
    return std::exchange(singleton->m_ConcurrentQueue, {});
}

void LobbyConnector::OnDisconnected() {
    // Listeners run while the instance still exists; unread payloads are lost with it afterwards.
    m_OnDisconnected.Emit();
    Drop();
}

}  // namespace ebrin
