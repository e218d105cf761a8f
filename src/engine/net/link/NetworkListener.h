#pragma once

#include "engine/net/link/NetworkServer.h"
#include "engine/net/transport/TcpServer.h"

namespace ebrin {

/// A loopback port whose clients join one realm of a server and are told to load its scene.
class NetworkListener {
public:
    NetworkListener(NetworkServer& server, int realm, std::string scene)
        : m_Server(server), m_Realm(realm), m_Scene(std::move(scene)) {}
    ~NetworkListener();

    std::uint16_t Port() const { return m_Transport.Port(); }

    /// Takes in what has arrived. Once a frame.
    void Poll();
    void Disconnect(const NetworkConnection& connection);

private:
    void Accept(ConnectionId id);

    NetworkServer& m_Server;
    int m_Realm;
    std::string m_Scene;
    TcpServer m_Transport;
    std::map<ConnectionId, NetworkConnection*> m_Connections;
};

}  // namespace ebrin
