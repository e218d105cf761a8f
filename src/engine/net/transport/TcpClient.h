#pragma once

#include <memory>
#include <string>

#include "engine/net/transport/Transport.h"

namespace ebrin {

class TcpEndpoint;

/// One connection at a time. Its state changes only inside these calls, so it always agrees with the events seen.
/// Destroying it closes the connection and reports nothing.
class TcpClient {
public:
    explicit TcpClient(const TransportSettings& settings = {});
    ~TcpClient();

    /// Answered by a Connected or a Disconnected event. Refused while connecting or connected.
    bool Connect(const std::string& host, std::uint16_t port);

    /// Closes once what was sent has left. Unread messages are dropped; the next Poll gives the Disconnected event.
    void Disconnect();

    /// Never waits. A message that is too large, or sent while not connected, is logged and dropped.
    bool Send(ByteView message);

    /// What happened since the last call, oldest first. The client may be destroyed while the caller goes through it.
    std::vector<TransportEvent> Poll();

    bool IsConnecting() const { return m_Connection != 0 && !m_Connected; }
    bool IsConnected() const { return m_Connected; }

private:
    std::unique_ptr<TcpEndpoint> m_Endpoint;
    ConnectionId m_Connection = 0;
    bool m_Connected = false;
};

}  // namespace ebrin
