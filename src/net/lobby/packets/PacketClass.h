#pragma once

#include <memory>
#include <span>

#include "net/lobby/packets/Packet.h"

namespace ebrin {

namespace nrbf {
struct Type;
}

/// One row of the packet catalogue.
struct PacketClass {
    std::int16_t m_Id = 0;
    const nrbf::Type* m_Type = nullptr;
    std::shared_ptr<PacketBase> (*m_Create)() = nullptr;

    static std::span<const PacketClass> All();
    static const PacketClass& WithId(std::int16_t id);
    static const PacketClass* Named(std::string_view name);

    std::string_view Name() const;
};

/// A packet whose class is known only at run time.
class AnyPacket {
public:
    explicit AnyPacket(const PacketClass& packetClass) : m_Class(&packetClass), m_Packet(packetClass.m_Create()) {}

    const PacketClass& Class() const { return *m_Class; }
    PacketBase& Base() const { return *m_Packet; }

    /// Null when it is of another class, whatever id the sender put in it.
    template <LobbyPacket P>
    const P* As() const {
        return m_Class->m_Id == P::kId ? static_cast<const P*>(m_Packet.get()) : nullptr;
    }

private:
    const PacketClass* m_Class;
    std::shared_ptr<PacketBase> m_Packet;
};

}  // namespace ebrin
