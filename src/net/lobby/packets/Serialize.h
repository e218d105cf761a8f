#pragma once

#include "engine/core/Bytes.h"
#include "net/lobby/packets/PacketClass.h"

namespace ebrin {

constexpr std::size_t kMaxLobbyPayloadSize = 16384;

/// Packets as MS-NRBF streams.
namespace Serialize {

Bytes ToByte(const PacketClass& packetClass, const PacketBase& packet);

template <LobbyPacket P>
Bytes ToByte(const P& packet) {
    return ToByte(PacketClass::WithId(P::kId), packet);
}

/// Every packet of a payload, in order. One bad stream discards them all, and says why on the standard output.
std::optional<std::vector<AnyPacket>> fromBytes(ByteView data);

}  // namespace Serialize
}  // namespace ebrin
