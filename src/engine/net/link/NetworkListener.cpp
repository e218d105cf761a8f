/*
 * Ties a socket transport to one realm of a server. Poll turns transport events into server
 * connections, their messages and their removal, with a map from transport ids to connections that
 * the server owns.
 */
#include "engine/net/link/NetworkListener.h"

namespace ebrin {

NetworkListener::~NetworkListener() {
    // The transport is still alive here, so the orders that a removal sends to the other clients
    // have a way out.
    for (const auto& [id, connection] : m_Connections) m_Server.RemoveConnection(*connection);
}

void NetworkListener::Poll() {
    for (const TransportEvent& event : m_Transport.Poll()) {
        switch (event.m_Kind) {
            case TransportEvent::Kind::Connected: Accept(event.m_Connection); break;
            case TransportEvent::Kind::Data: m_Connections.at(event.m_Connection)->Receive(event.m_Payload); break;
            case TransportEvent::Kind::Disconnected:
                m_Server.RemoveConnection(*m_Connections.at(event.m_Connection));
                // The pointer is dead after the removal above, so its entry must go too.
                m_Connections.erase(event.m_Connection);
                break;
        }
    }
}

void NetworkListener::Disconnect(const NetworkConnection& connection) {
    for (const auto& [id, held] : m_Connections) {
        // The entry and the server's connection stay until Poll meets a Disconnected event.
        if (held == &connection) m_Transport.Disconnect(id);
    }
}

void NetworkListener::Accept(ConnectionId id) {
    const auto outlet = [this, id](ByteView message) { m_Transport.Send(id, message); };
    m_Connections[id] = &m_Server.AddConnection(outlet, m_Realm);
    m_Connections[id]->Send(SceneOrder{m_Scene});
}

}  // namespace ebrin
