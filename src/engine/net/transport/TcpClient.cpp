/*
 * Keeps the state of one client connection on top of an endpoint that does the network work; a
 * nonzero m_Connection means connecting or connected.
 */
#include "engine/net/transport/TcpClient.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/net/backend/TcpEndpoint.h"

namespace ebrin {

TcpClient::TcpClient(const TransportSettings& settings) : m_Endpoint(std::make_unique<TcpEndpoint>(settings)) {}

TcpClient::~TcpClient() = default;

bool TcpClient::Connect(const std::string& host, std::uint16_t port) {
    if (m_Connection != 0) return false;
    m_Connection = m_Endpoint->Connect(host, port);
    return true;
}

void TcpClient::Disconnect() {
    m_Connected = false;
    // The id is cleared at once, so Connect may follow directly, and Poll will not take a late
    // event of the old connection for one of the new.
    m_Endpoint->Disconnect(std::exchange(m_Connection, 0));
}

bool TcpClient::Send(ByteView message) {
    if (m_Connected) return m_Endpoint->Send(m_Connection, message);
    Log::Warning("[Transport] Not connected: a message of {} bytes was dropped", message.size());
    return false;
}

std::vector<TransportEvent> TcpClient::Poll() {
    std::vector<TransportEvent> events = m_Endpoint->Poll();
    for (const TransportEvent& event : events) {
        if (event.m_Connection != m_Connection) continue;
        m_Connected = event.m_Kind != TransportEvent::Kind::Disconnected;
        if (!m_Connected) m_Connection = 0;
    }
    return events;
}

}  // namespace ebrin
