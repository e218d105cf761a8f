#pragma once

#include <mutex>
#include <set>

#include "engine/net/transport/Transport.h"

namespace ebrin {

/// The events on their way from the sockets' thread to the owner's. Whichever side ends a connection first has the
/// last word on it.
class TransportInbox {
public:
    ConnectionId Open();
    bool IsOpen(ConnectionId connection) const;

    void Push(TransportEvent event);

    /// Ends a connection on the owner's behalf, who no longer wants what it had brought.
    void Abandon(ConnectionId connection);

    /// Sockets stop reading while it is, so a peer that floods only fills its own buffers.
    bool IsFull() const;

    std::vector<TransportEvent> TakeAll();

private:
    mutable std::mutex m_Mutex;
    std::vector<TransportEvent> m_Events;
    std::size_t m_Size = 0;
    std::set<ConnectionId> m_Open;
    ConnectionId m_LastId = 0;
};

}  // namespace ebrin
