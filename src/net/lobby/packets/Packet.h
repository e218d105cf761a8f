#pragma once

#include <cstdint>
#include <utility>

#include "engine/core/Fields.h"
#include "engine/core/Nullable.h"

// Class and field names travel on the lobby link, so their spelling is part of the protocol, mistakes included.

#define PACKET_FIELDS(Type, ...) DERIVED_FIELDS(Type, PacketBase, __VA_ARGS__)

namespace ebrin {

struct PacketBase {
    std::int16_t m_MsgId = 0;
    FIELDS(PacketBase, m_MsgId)
};

/// Packets stay aggregates: `CharacterSelectMsg{.m_Index = 0}`. A new one is also listed in PacketClass.cpp.
template <std::int16_t Id>
struct Packet : PacketBase {
    static constexpr std::int16_t kId = Id;

    Packet() : PacketBase{Id} {}
};

template <class P>
concept LobbyPacket = std::derived_from<P, Packet<P::kId>>;

/// A shop id and a quantity.
using ShopOrder = std::pair<std::int32_t, std::int32_t>;

}  // namespace ebrin
