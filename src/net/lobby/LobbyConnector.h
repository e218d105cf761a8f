#pragma once

#include <memory>
#include <mutex>

#include "engine/core/Signal.h"
#include "engine/net/transport/TcpClient.h"
#include "net/lobby/packets/Serialize.h"

namespace ebrin {

struct ConnectorConfiguration {
    std::string m_Host;
    std::int32_t m_PortMin = 0;
    std::int32_t m_PortMax = 0;
};

/// The client's end of the lobby link. The lobby manager makes one, and it is dropped with all it received when the
/// link is lost. The static calls are safe while there is none.
class LobbyConnector : public TcpClient {
public:
    /// Null from the loss of the link until the next frame.
    static LobbyConnector* Instance() { return singleton.get(); }
    static LobbyConnector& InstanceOrNew();
    static void Drop() { singleton.reset(); }

    static bool IsUp() { return singleton && singleton->IsConnected(); }

    /// Never waits. While the link is down the packet is logged and dropped.
    template <LobbyPacket P>
    static void Send(const P& packet) {
        SendPayload(Serialize::ToByte(packet));
    }

    /// The loss of the link follows at the next pump.
    static void Disconnection();

    /// Takes in what the transport has received, and raises the loss of the link. Once a frame.
    static void Pump();

    /// The payloads received since the last call, oldest first.
    static std::vector<Bytes> GetPacketQueue();

    static void Config(std::string ip, std::int32_t portMin, std::int32_t portMax);

    void TryConnection(std::int32_t triedNumber);
    void HandleMessage(Bytes buffer);

    /// A failed attempt, a close by either end, or a broken frame.
    static inline Signal<> m_OnDisconnected;

private:
    LobbyConnector();

    static void SendPayload(ByteView payload);
    static void OnDisconnected();

    static std::unique_ptr<LobbyConnector> singleton;
    static ConnectorConfiguration m_Config;
    std::mutex m_Mutex;
    std::vector<Bytes> m_ConcurrentQueue;
};

}  // namespace ebrin
