#pragma once

#include <chrono>

#include "engine/core/Bytes.h"

// Messages over TCP: a 4-byte big-endian length, then that many bytes. The sockets are served by a thread of their
// own, and their owner polls for what happened.

namespace ebrin {

/// Never given twice by one client or server, and never 0.
using ConnectionId = std::uint32_t;

struct TransportSettings {
    /// A larger message is not sent, and a peer that announces one is dropped.
    std::size_t m_MaxMessageSize = 32768;
    bool m_NoDelay = true;
    /// How long a peer may take to answer a connection, or leave what we send unread.
    std::chrono::milliseconds m_SendTimeout{15000};
};

/// Each connection, and each attempt at one, ends in exactly one Disconnected event, whoever ended it.
struct TransportEvent {
    enum class Kind { Connected, Data, Disconnected };

    Kind m_Kind = Kind::Data;
    ConnectionId m_Connection = 0;
    Bytes m_Payload;
};

}  // namespace ebrin
