/*
 * Converts lobby packets to JSON and back by walking their runtime type descriptions, so no packet
 * class needs code of its own. Both directions recurse over a type and a raw pointer to the value
 * in memory, adding member offsets for classes and element sizes for arrays. PacketToJson serves
 * the journal, and PacketFromJson serves the commands that name a packet. Type and memory must
 * match at every step, since the casts check nothing.
 */
#include "sandbox/lobby/PacketJson.h"

#include <nlohmann/json.hpp>

#include "engine/net/nrbf/Type.h"
#include "sandbox/Arguments.h"

namespace ebrin::sandbox {
namespace {

using nlohmann::json;
using Kind = nrbf::Type::Kind;

// Calls visit with a reference of the number's real type, so one switch serves reading and
// writing: the reader takes a copy, the writer a reference.
void VisitNumber(nrbf::Primitive primitive, void* object, auto visit) {
    using enum nrbf::Primitive;
    switch (primitive) {
        case Boolean: return visit(*static_cast<bool*>(object));
        case Byte: return visit(*static_cast<std::uint8_t*>(object));
        case SByte: return visit(*static_cast<std::int8_t*>(object));
        case Int16: return visit(*static_cast<std::int16_t*>(object));
        case UInt16: return visit(*static_cast<std::uint16_t*>(object));
        case Int32: return visit(*static_cast<std::int32_t*>(object));
        case UInt32: return visit(*static_cast<std::uint32_t*>(object));
        case Int64: return visit(*static_cast<std::int64_t*>(object));
        case UInt64: return visit(*static_cast<std::uint64_t*>(object));
        case Single: return visit(*static_cast<float*>(object));
        default: throw std::logic_error("No packet holds that kind of number");
    }
}

// An enumeration is described as a class whose sole member has a reserved name. Both converters
// look through it to the bare number.
bool IsEnumeration(const nrbf::Type& type) {
    return type.m_Members.size() == 1 && type.m_Members[0].m_Name == nrbf::kEnumMember;
}

json ValueToJson(const nrbf::Type& type, const std::byte* object) {
    if (IsEnumeration(type)) return ValueToJson(*type.m_Members[0].m_Type, object);
    // Stays null for a null string or array, and for a class without members. An empty array
    // becomes [] instead.
    json value;
    if (type.m_Kind == Kind::Primitive) {
        // The cast is needed to share VisitNumber; the lambda takes the number by value, so the
        // packet is not changed.
        VisitNumber(type.m_Primitive, const_cast<std::byte*>(object), [&](auto number) { value = number; });
    } else if (type.m_Kind == Kind::Class) {
        // A pair lists each of its two items twice.
        const std::size_t count = &type == &nrbf::IntPairType() ? 2 : type.m_Members.size();
        for (const nrbf::Member& member : std::span(type.m_Members).first(count)) {
            value[member.m_Name] = ValueToJson(*member.m_Type, object + member.m_Offset);
        }
    } else if (const auto [data, count, isNull] = type.m_Contents(object); !isNull) {
        if (type.m_Kind == Kind::String) return std::string(static_cast<const char*>(data), count);
        value = json::array();
        // Elements lie one m_Size apart: with a size of 4, element 3 starts at byte 12.
        for (std::size_t i = 0; i < count; ++i) {
            value.push_back(
                ValueToJson(*type.m_Element, static_cast<const std::byte*>(data) + i * type.m_Element->m_Size));
        }
    }
    return value;
}

void ValueFromJson(const json& value, const nrbf::Type& type, std::byte* object) {
    // A JSON null leaves the value as the blank packet had it.
    if (value.is_null()) return;
    if (IsEnumeration(type)) return ValueFromJson(value, *type.m_Members[0].m_Type, object);
    if (type.m_Kind == Kind::Primitive) {
        VisitNumber(type.m_Primitive, object, [&](auto& number) { value.get_to(number); });
    } else if (type.m_Kind == Kind::String) {
        // get_ref throws when the JSON value is of another kind, and the object and array branches
        // rely on the same check.
        const auto& text = value.get_ref<const std::string&>();
        text.copy(static_cast<char*>(type.m_Allocate(object, text.size())), text.size());
    } else if (type.m_Kind == Kind::Class) {
        for (const auto& [name, field] : value.get_ref<const json::object_t&>()) {
            const auto member = std::ranges::find(type.m_Members, name, &nrbf::Member::m_Name);
            // A misspelt field is refused instead of being silently left blank.
            if (member == type.m_Members.end()) throw Refusal("{} has no field {}", type.m_Name, name);
            ValueFromJson(field, *member->m_Type, object + member->m_Offset);
        }
    } else {
        const auto& elements = value.get_ref<const json::array_t&>();
        // The array gets its full length first, and the elements are then filled in place.
        auto* first = static_cast<std::byte*>(type.m_Allocate(object, elements.size()));
        for (std::size_t i = 0; i < elements.size(); ++i) {
            ValueFromJson(elements[i], *type.m_Element, first + i * type.m_Element->m_Size);
        }
    }
}

}  // namespace

std::string PacketToJson(const AnyPacket& packet) {
    const json fields = ValueToJson(*packet.Class().m_Type, reinterpret_cast<const std::byte*>(&packet.Base()));
    // Text that is not valid UTF-8 gets replacement characters; by default dump would throw, and
    // the packet could not be journaled.
    return fields.dump(-1, ' ', false, json::error_handler_t::replace);
}

AnyPacket PacketFromJson(std::string_view className, std::string_view fields) {
    const PacketClass* packetClass = PacketClass::Named(className);
    if (!packetClass) throw Refusal("there is no packet named {}", className);
    AnyPacket packet(*packetClass);
    // The fields are written straight into the new packet. If parsing or a field throws, the
    // caller gets no packet at all.
    ValueFromJson(json::parse(fields), *packetClass->m_Type, reinterpret_cast<std::byte*>(&packet.Base()));
    return packet;
}

}  // namespace ebrin::sandbox
