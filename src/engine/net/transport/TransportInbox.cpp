/*
 * Keeps a queue of transport events and the set of open connections behind one mutex. Open gives
 * out an id, Push queues events under it until Disconnected closes it, and TakeAll empties the
 * queue in order of arrival.
 */
#include "engine/net/backend/TransportInbox.h"

#include <utility>

namespace ebrin {
namespace {

constexpr std::size_t kInboxCapacity = 1 << 20;

}  // namespace

ConnectionId TransportInbox::Open() {
    const std::scoped_lock lock(m_Mutex);
    m_Open.insert(++m_LastId);
    return m_LastId;
}

bool TransportInbox::IsOpen(ConnectionId connection) const {
    const std::scoped_lock lock(m_Mutex);
    return m_Open.contains(connection);
}

void TransportInbox::Push(TransportEvent event) {
    const std::scoped_lock lock(m_Mutex);
    // Whatever comes after Disconnected is dropped, so a second Disconnected never gets in.
    if (!m_Open.contains(event.m_Connection)) return;
    if (event.m_Kind == TransportEvent::Kind::Disconnected) m_Open.erase(event.m_Connection);
    // The event itself counts too, so events without a payload also fill the inbox.
    m_Size += sizeof event + event.m_Payload.size();
    m_Events.push_back(std::move(event));
}

void TransportInbox::Abandon(ConnectionId connection) {
    // Push takes the lock itself, so it has to return before this method locks. For a connection
    // already closed it adds nothing.
    Push({TransportEvent::Kind::Disconnected, connection});
    const std::scoped_lock lock(m_Mutex);
    std::erase_if(m_Events, [connection](const TransportEvent& event) {
        return event.m_Connection == connection && event.m_Kind != TransportEvent::Kind::Disconnected;
    });
}

bool TransportInbox::IsFull() const {
    const std::scoped_lock lock(m_Mutex);
    return m_Size >= kInboxCapacity;
}

std::vector<TransportEvent> TransportInbox::TakeAll() {
    const std::scoped_lock lock(m_Mutex);
    m_Size = 0;
    return std::exchange(m_Events, {});
}

}  // namespace ebrin
