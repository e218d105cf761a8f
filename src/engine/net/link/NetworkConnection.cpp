/*
 * Reads the id at the head of each incoming message and hands the rest to the handler registered
 * for it.
 */
#include "engine/net/link/NetworkConnection.h"

#include "engine/core/Log.h"

namespace ebrin {

void NetworkConnection::Receive(ByteView message) {
    MessageId id = 0;
    try {
        NetworkReader reader(message);
        id = reader.ReadFixed<MessageId>();
        const auto found = m_Handlers.find(id);
        if (found == m_Handlers.end()) throw std::runtime_error("it has no handler");
        const auto handler = found->second;
        (*handler)(reader);
    } catch (const std::exception& fault) {
        // Uses locals only, since the handler may have destroyed this connection. The id is still
        // 0 if reading it failed.
        Log::Error("Dropped map message {:#06x}: {}", id, fault.what());
    }
}

std::string NetworkConnection::Describe() const {
    return fmt::format("connection({})", InstanceId());
}

}  // namespace ebrin
