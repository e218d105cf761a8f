/*
 * Passes sends, disconnects and polls on to a TcpEndpoint, which starts listening in the
 * constructor.
 */
#include "engine/net/transport/TcpServer.h"

#include "engine/net/backend/TcpEndpoint.h"

namespace ebrin {

// m_Port is set from m_Endpoint, so the header has to keep m_Endpoint declared first.
TcpServer::TcpServer(const TransportSettings& settings, std::uint16_t port)
    : m_Endpoint(std::make_unique<TcpEndpoint>(settings)), m_Port(m_Endpoint->Listen(port)) {}

// Defaulted here because unique_ptr needs the complete TcpEndpoint to delete it.
TcpServer::~TcpServer() = default;

void TcpServer::Disconnect(ConnectionId connection) {
    m_Endpoint->Disconnect(connection);
}

bool TcpServer::Send(ConnectionId connection, ByteView message) {
    return m_Endpoint->Send(connection, message);
}

std::vector<TransportEvent> TcpServer::Poll() {
    return m_Endpoint->Poll();
}

}  // namespace ebrin
