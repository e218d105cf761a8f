#pragma once

#include <cstdint>

#include "engine/core/Fields.h"
#include "engine/core/Nullable.h"

// The game's own messages on the map link.

namespace ebrin {

/// Travels packed inside the client's request for its player object.
struct LoginToServer {
    NullableString m_Token;
    NullableString m_Platform;
    FIELDS(LoginToServer, m_Token, m_Platform)
};

/// A map server hands its client to another.
struct SwitchMap {
    NullableString m_Token;
    NullableString m_Ip;
    std::uint16_t m_Port = 0;
    std::uint16_t m_MapID = 0;
    FIELDS(SwitchMap, m_Token, m_Ip, m_Port, m_MapID)
};

}  // namespace ebrin
