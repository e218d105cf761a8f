/*
 * Converts packets to and from NRBF bytes. Reading takes a payload of streams laid back to back:
 * the binder turns each stream's root type into a catalogue row, the row creates an empty packet,
 * and the reader fills it in place.
 */
#include "net/lobby/packets/Serialize.h"

#include <cstdio>

#include <fmt/core.h>

#include "engine/net/nrbf/Reader.h"
#include "engine/net/nrbf/Writer.h"

namespace ebrin {
namespace {

constexpr std::string_view kPacketLibrary = "LobbyPackets, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

/// Accepts the packets and what they carry, whatever library and version the sender names.
class AllowAllAssemblyVersionsDeserializationBinder : public nrbf::Binder {
public:
    AllowAllAssemblyVersionsDeserializationBinder() {
        for (const PacketClass& packetClass : PacketClass::All()) {
            Accept(*packetClass.m_Type);
            m_Roots[packetClass.m_Type] = &packetClass;
        }
    }

    // Acceptance alone is not enough for a root: a type must also be in m_Roots, so one that
    // packets merely carry cannot stand on its own.
    const PacketClass& BindRoot(const nrbf::Type* root) const {
        const auto found = m_Roots.find(root);
        if (found == m_Roots.end()) throw nrbf::Error("the root is not a packet");
        return *found->second;
    }

private:
    std::unordered_map<const nrbf::Type*, const PacketClass*> m_Roots;
};

}  // namespace

Bytes Serialize::ToByte(const PacketClass& packetClass, const PacketBase& packet) {
    return nrbf::Write(*packetClass.m_Type, &packet, kPacketLibrary);
}

std::optional<std::vector<AnyPacket>> Serialize::fromBytes(ByteView data) {
    static const AllowAllAssemblyVersionsDeserializationBinder binder;
    try {
        std::vector<AnyPacket> packets;
        for (nrbf::Reader reader(data, binder); !reader.AtEnd();) {
            // The reference holds until the next emplace_back, which may move the elements, so the
            // packet is filled within the same pass.
            const AnyPacket& packet = packets.emplace_back(binder.BindRoot(reader.Next()));
            reader.Build(*packet.Class().m_Type, &packet.Base());
        }
        return packets;
    } catch (const nrbf::Error& error) {
        std::puts(fmt::format("Failed to serialize. Reason: {}", error.what()).c_str());
        return std::nullopt;
    }
}

}  // namespace ebrin
