#pragma once

#include "engine/net/wire/Envelope.h"

// The networking layer's own messages. docs/PROTOCOL.md tells when each is sent.

namespace ebrin {

/// Names a spawnable template in 16 bytes, of which the game uses two.
struct AssetId {
    std::uint16_t m_Number = 0;
    std::array<std::uint8_t, 14> m_Zeros{};
    FIELDS(AssetId, m_Number, m_Zeros)
};

struct SceneOrder {
    std::string m_Scene;
    FIELDS(SceneOrder, m_Scene)
};

struct ReadyNotice {
    FIELDS(ReadyNotice)
};

struct AddPlayerRequest {
    ByteView m_Extra;
    FIELDS(AddPlayerRequest, m_Extra)
};

struct SpawnOrder {
    std::uint32_t m_NetId = 0;
    bool m_IsLocalPlayer = false;
    AssetId m_AssetId;
    Vec3 m_Position;
    ByteView m_State;
    FIELDS(SpawnOrder, m_NetId, m_IsLocalPlayer, m_AssetId, m_Position, m_State)
};

struct StateUpdate {
    std::uint32_t m_NetId = 0;
    ByteView m_State;
    FIELDS(StateUpdate, m_NetId, m_State)
};

struct DestroyOrder {
    std::uint32_t m_NetId = 0;
    FIELDS(DestroyOrder, m_NetId)
};

/// The body of a command and of a remote call.
struct Invocation {
    std::uint32_t m_NetId = 0;
    std::uint32_t m_ComponentIndex = 0;
    NetCodec::Fixed<std::uint32_t> m_MethodHash;
    ByteView m_Arguments;
    FIELDS(Invocation, m_NetId, m_ComponentIndex, m_MethodHash, m_Arguments)
};

struct CommandInvocation : Invocation {
    DERIVED_FIELDS(CommandInvocation, Invocation)
};

struct CallInvocation : Invocation {
    DERIVED_FIELDS(CallInvocation, Invocation)
};

struct TimePing {
    double m_ClientTime = 0;
    FIELDS(TimePing, m_ClientTime)
};

struct TimePong {
    double m_ClientTime = 0;
    double m_ServerTime = 0;
    FIELDS(TimePong, m_ClientTime, m_ServerTime)
};

struct ErrorNotice {
    std::string m_Reason;
    FIELDS(ErrorNotice, m_Reason)
};

}  // namespace ebrin
