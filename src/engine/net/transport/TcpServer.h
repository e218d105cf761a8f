#pragma once

#include <memory>

#include "engine/net/transport/Transport.h"

namespace ebrin {

class TcpEndpoint;

/// Accepts connections on the loopback address for as long as it lives.
class TcpServer {
public:
    /// Port 0 picks a free one. Throws when the port cannot be had.
    explicit TcpServer(const TransportSettings& settings = {}, std::uint16_t port = 0);
    ~TcpServer();

    std::uint16_t Port() const { return m_Port; }

    /// Closes once what was sent has left. Unread messages are dropped; the next Poll gives the Disconnected event.
    void Disconnect(ConnectionId connection);

    /// Never waits. A message that is too large is logged and dropped; one for a peer that has left is just dropped.
    bool Send(ConnectionId connection, ByteView message);

    /// What happened since the last call, oldest first.
    std::vector<TransportEvent> Poll();

private:
    std::unique_ptr<TcpEndpoint> m_Endpoint;
    std::uint16_t m_Port;
};

}  // namespace ebrin
