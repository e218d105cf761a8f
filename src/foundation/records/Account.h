#pragma once

#include <cstdint>

#include "engine/core/Fields.h"
#include "engine/core/Nullable.h"

namespace ebrin {

/// What the client remembers of the last login.
struct LoginDatas {
    NullableString m_AccountName;
    /// The password, or the token of an external sign-in.
    NullableString m_Pwd;
    NullableString m_GuestHash;
    FIELDS(LoginDatas, m_AccountName, m_Pwd, m_GuestHash)
};

/// A map server, and the token that lets the player in.
struct ServerDefinition {
    NullableString m_Ip;
    std::uint16_t m_Port = 0;
    std::int32_t m_MapID = 0;
    NullableString m_Token;
    FIELDS(ServerDefinition, m_Ip, m_Port, m_MapID, m_Token)
};

}  // namespace ebrin
