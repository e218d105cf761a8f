#include "engine/net/nrbf/Reader.h"

#include <algorithm>
#include <cstring>

#include <fmt/core.h>

namespace ebrin::nrbf {
namespace {

constexpr int kMaxDepth = 16;
constexpr int kMaxLengthBytes = 5;
constexpr std::size_t kUsualRecordCount = 24;
constexpr std::size_t kLongestQuotedName = 80;

/// Null runs and shared references let a few bytes stand for many. This is how many.
constexpr std::size_t kMaxExpansion = 256;

[[noreturn]] void Fail(const char* reason) {
    throw Error(reason);
}

void Require(bool condition, const char* reason) {
    if (!condition) [[unlikely]]
        Fail(reason);
}

std::size_t SizeOf(Primitive primitive) {
    using enum Primitive;
    switch (primitive) {
        case Boolean:
        case Byte:
        case SByte: return 1;
        case Int16:
        case UInt16: return 2;
        case Int32:
        case UInt32:
        case Single: return 4;
        case Int64:
        case UInt64:
        case Double:
        case TimeSpan:
        case DateTime: return 8;
        default: Fail("a primitive type is not supported");
    }
}

/// Writers keep the order of declaration, so the member is nearly always at the same `position`.
const Member* FindMember(const Type& type, std::string_view name, std::size_t position) {
    const std::vector<Member>& members = type.m_Members;
    if (position < members.size() && members[position].m_Name == name) return &members[position];
    const auto found = std::ranges::find(members, name, &Member::m_Name);
    return found == members.end() ? nullptr : &*found;
}

}  // namespace

Reader::Reader(ByteView input, const Binder& binder)
    : m_Input(input), m_Binder(binder), m_Budget(input.size() * kMaxExpansion) {
    m_Values.reserve(kUsualRecordCount);
    m_Slots.reserve(kUsualRecordCount);
    m_Layouts.reserve(kUsualRecordCount);
    m_Identified.reserve(kUsualRecordCount);
}

const std::uint8_t* Reader::TakeBytes(std::size_t count) {
    Require(count <= m_Input.size(), "the stream is cut short");
    const std::uint8_t* bytes = m_Input.data();
    m_Input = m_Input.subspan(count);
    return bytes;
}

template <class T>
T Reader::Take() {
    T value;
    std::memcpy(&value, TakeBytes(sizeof value), sizeof value);
    return value;
}

std::uint32_t Reader::TakeCount() {
    const auto count = Take<std::uint32_t>();
    Require(count <= m_Input.size(), "a count exceeds the bytes that are left");
    return count;
}

std::string_view Reader::TakeText() {
    std::size_t length = 0;
    for (int i = 0; i < kMaxLengthBytes; ++i) {
        const auto byte = Take<std::uint8_t>();
        length |= static_cast<std::size_t>(byte & ~kMoreLengthBytes) << (7 * i);
        if (!(byte & kMoreLengthBytes)) return AsText({TakeBytes(length), length});
    }
    Fail("the length of a text is malformed");
}

/// Passes over the library records, which may come before any other.
RecordType Reader::TakeRecordType() {
    for (;;) {
        const auto record = Take<RecordType>();
        if (record != RecordType::Library) return record;
        Take<std::uint32_t>();
        TakeText();
    }
}

Reader::Declaration Reader::TakeDeclaration(BinaryType type) {
    Require(type <= BinaryType::PrimitiveArray, "a member type is unknown");
    Declaration declaration;
    if (type == BinaryType::Primitive || type == BinaryType::PrimitiveArray)
        declaration.m_Primitive = Take<Primitive>();
    if (type == BinaryType::SystemClass || type == BinaryType::Class) declaration.m_ClassName = TakeText();
    if (type == BinaryType::Class) Take<std::uint32_t>();
    return declaration;
}

const Type* Reader::Next() {
    m_Values.clear();
    m_Slots.clear();
    m_Layouts.clear();
    m_Identified.clear();

    Require(Take<RecordType>() == RecordType::StreamHeader, "the stream has no header");
    const auto rootId = Take<std::uint32_t>();
    Take<std::uint32_t>();
    Require(Take<std::int32_t>() == kMajorVersion && Take<std::int32_t>() == kMinorVersion, "the version is unknown");
    for (RecordType record; (record = TakeRecordType()) != RecordType::MessageEnd;) ReadRecord(record, 0);

    Require(!m_Identified.empty(), "the root is null");
    std::ranges::sort(m_Identified, {}, &Identified::m_Id);
    m_Root = Resolve(rootId);
    return m_Root.m_Kind == Value::Kind::Object ? m_Layouts[m_Root.m_Number].m_Class : nullptr;
}

Reader::Value Reader::ReadRecord(RecordType record, int depth) {
    Require(depth < kMaxDepth, "records are nested too deeply");
    if (record == RecordType::Null) return {};
    if (record == RecordType::TypedPrimitive) return ReadPrimitives(Value::Kind::Primitive, Take<Primitive>(), 1);

    const auto id = Take<std::uint32_t>();
    if (record == RecordType::Reference) return {.m_Kind = Value::Kind::Reference, .m_Number = id};
    const Value value = ReadIdentified(record, id, depth + 1);
    m_Identified.push_back({id, value});
    return value;
}

Reader::Value Reader::ReadIdentified(RecordType record, std::uint32_t id, int depth) {
    switch (record) {
        case RecordType::ClassWithId: return ReadObject(FindLayout(Take<std::uint32_t>()), depth);
        case RecordType::SystemClassWithMembers:
        case RecordType::ClassWithMembers:
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithMembersAndTypes: return ReadObject(ReadLayout(record, id), depth);
        case RecordType::String: {
            const ByteView text = AsBytes(TakeText());
            return {Value::Kind::String, Primitive::None, static_cast<std::uint32_t>(text.size()), 0, text.data()};
        }
        case RecordType::Array: return ReadArray(depth);
        case RecordType::StringArray: return ReadElements(TakeCount(), depth);
        case RecordType::PrimitiveArray: {
            const std::uint32_t count = TakeCount();
            return ReadPrimitives(Value::Kind::PrimitiveArray, Take<Primitive>(), count);
        }
        default: Fail("a record is unknown or out of place");
    }
}

std::uint32_t Reader::ReadLayout(RecordType record, std::uint32_t id) {
    const Type& type = Bind(TakeText());
    const Layout layout{id, &type, m_Slots.size(), TakeCount()};
    for (std::size_t i = 0; i < layout.m_SlotCount; ++i) m_Slots.push_back({FindMember(type, TakeText(), i)});

    const auto slots = std::span(m_Slots).subspan(layout.m_FirstSlot);
    if (record >= RecordType::SystemClassWithMembersAndTypes) {
        for (Slot& slot : slots) slot.m_BinaryType = Take<BinaryType>();
        for (Slot& slot : slots) slot.m_Primitive = TakeDeclaration(slot.m_BinaryType).m_Primitive;
    } else {
        for (Slot& slot : slots) {
            Require(slot.m_Member, "an unknown member has no type");
            slot.m_Primitive = slot.m_Member->m_Type->m_Primitive;
            if (slot.m_Primitive != Primitive::None) slot.m_BinaryType = BinaryType::Primitive;
        }
    }
    if (record == RecordType::ClassWithMembers || record == RecordType::ClassWithMembersAndTypes) Take<std::uint32_t>();

    m_Layouts.push_back(layout);
    return static_cast<std::uint32_t>(m_Layouts.size() - 1);
}

std::uint32_t Reader::FindLayout(std::uint32_t id) const {
    const auto found = std::ranges::find(m_Layouts, id, &Layout::m_Id);
    Require(found != m_Layouts.end(), "an object's class was never declared");
    return static_cast<std::uint32_t>(found - m_Layouts.begin());
}

Reader::Value Reader::ReadObject(std::uint32_t layoutIndex, int depth) {
    // Nested records move the tables: no reference into them may be held, or begun, while one is read.
    const Layout layout = m_Layouts[layoutIndex];
    const std::size_t first = AddValues(layout.m_SlotCount);
    for (std::size_t i = 0; i < layout.m_SlotCount; ++i) {
        const Slot slot = m_Slots[layout.m_FirstSlot + i];
        const Value value = slot.m_BinaryType == BinaryType::Primitive
                                ? ReadPrimitives(Value::Kind::Primitive, slot.m_Primitive, 1)
                                : ReadRecord(TakeRecordType(), depth);
        m_Values[first + i] = value;
    }
    return {Value::Kind::Object, Primitive::None, layoutIndex, first};
}

Reader::Value Reader::ReadArray(int depth) {
    Require(Take<ArrayShape>() <= ArrayShape::Jagged && Take<std::uint32_t>() == 1,
            "an array's shape is not supported");
    const std::uint32_t count = TakeCount();
    const auto elementType = Take<BinaryType>();
    auto [primitive, className] = TakeDeclaration(elementType);
    if (elementType == BinaryType::Primitive) return ReadPrimitives(Value::Kind::PrimitiveArray, primitive, count);

    while (className.ends_with("[]")) className.remove_suffix(2);
    if (!className.empty()) Bind(className);
    return ReadElements(count, depth);
}

Reader::Value Reader::ReadElements(std::uint32_t count, int depth) {
    const std::size_t first = AddValues(count);
    for (std::size_t i = 0; i < count;) {
        const RecordType record = TakeRecordType();
        if (record == RecordType::ShortNullRun || record == RecordType::NullRun) {
            i += record == RecordType::NullRun ? Take<std::uint32_t>() : Take<std::uint8_t>();
            Require(i <= count, "a run of nulls is longer than its array");
        } else {
            const Value value = ReadRecord(record, depth);
            m_Values[first + i++] = value;
        }
    }
    return {Value::Kind::Array, Primitive::None, count, first};
}

Reader::Value Reader::ReadPrimitives(Value::Kind kind, Primitive primitive, std::uint32_t count) {
    return {kind, primitive, count, 0, TakeBytes(SizeOf(primitive) * count)};
}

const Type& Reader::Bind(std::string_view className) const {
    if (const Type* type = m_Binder.BindToType(className)) return *type;
    std::string quoted(className.substr(0, kLongestQuotedName));
    std::ranges::replace_if(
        quoted, [](char c) { return c < ' ' || c > '~'; }, '?');
    throw Error(fmt::format("the class '{}' is not accepted", quoted));
}

std::size_t Reader::AddValues(std::size_t count) {
    Spend(count * sizeof(Value));
    m_Values.resize(m_Values.size() + count);
    return m_Values.size() - count;
}

void Reader::Spend(std::size_t bytes) {
    Require(bytes <= m_Budget, "the stream stands for far more than its size");
    m_Budget -= bytes;
}

const Reader::Value& Reader::Resolve(std::uint32_t id) const {
    const auto found = std::ranges::lower_bound(m_Identified, id, {}, &Identified::m_Id);
    Require(found != m_Identified.end() && found->m_Id == id, "a reference leads nowhere");
    return found->m_Value;
}

void Reader::Build(const Type& type, void* object) {
    Build(m_Root, type, static_cast<std::byte*>(object));
}

void Reader::Build(const Value& value, const Type& type, std::byte* object) {
    constexpr const char* kMismatch = "a value is not of the expected type";
    switch (value.m_Kind) {
        case Value::Kind::Null: return;
        case Value::Kind::Reference: return Build(Resolve(value.m_Number), type, object);
        case Value::Kind::Primitive:
            Require(type.m_Primitive == value.m_Primitive, kMismatch);
            std::memcpy(object, value.m_Bytes, type.m_Size);
            if (type.m_Primitive == Primitive::Boolean) *object = std::byte{*value.m_Bytes != 0};
            return;
        case Value::Kind::String:
            Require(type.m_Kind == Type::Kind::String, kMismatch);
            Spend(value.m_Number);
            std::memcpy(type.m_Allocate(object, value.m_Number), value.m_Bytes, value.m_Number);
            return;
        case Value::Kind::Object: {
            const Layout& layout = m_Layouts[value.m_Number];
            Require(layout.m_Class == &type, kMismatch);
            Spend(layout.m_SlotCount);
            for (std::size_t i = 0; i < layout.m_SlotCount; ++i) {
                if (const Member* member = m_Slots[layout.m_FirstSlot + i].m_Member) {
                    Build(m_Values[value.m_First + i], *member->m_Type, object + member->m_Offset);
                }
            }
            return;
        }
        case Value::Kind::Array:
        case Value::Kind::PrimitiveArray:
            Require(type.m_Kind == Type::Kind::Array && type.m_Element->m_Primitive == value.m_Primitive, kMismatch);
            return BuildArray(value, type, object);
    }
}

void Reader::BuildArray(const Value& value, const Type& type, std::byte* object) {
    const Type& element = *type.m_Element;
    const std::size_t size = value.m_Number * element.m_Size;
    Spend(size);
    auto* elements = static_cast<std::byte*>(type.m_Allocate(object, value.m_Number));
    if (value.m_Kind == Value::Kind::PrimitiveArray) {
        if (size > 0) std::memcpy(elements, value.m_Bytes, size);
        return;
    }
    for (std::size_t i = 0; i < value.m_Number; ++i) {
        Build(m_Values[value.m_First + i], element, elements + i * element.m_Size);
    }
}

}  // namespace ebrin::nrbf
