#include "engine/net/nrbf/Writer.h"

#include <map>
#include <queue>

namespace ebrin::nrbf {
namespace {

constexpr std::int32_t kRootId = 1;
constexpr std::int32_t kLibraryId = 2;
constexpr std::int32_t kNoHeaders = -1;

BinaryType BinaryTypeOf(const Type& type) {
    if (type.m_Kind == Type::Kind::Primitive) return BinaryType::Primitive;
    if (type.m_Kind == Type::Kind::String) return BinaryType::String;
    if (type.m_Kind == Type::Kind::Array) {
        if (type.m_Element->m_Kind == Type::Kind::Primitive) return BinaryType::PrimitiveArray;
        if (type.m_Element->m_Kind == Type::Kind::String) return BinaryType::StringArray;
        if (type.m_Name.empty()) return BinaryType::Object;
    }
    return type.m_IsSystem ? BinaryType::SystemClass : BinaryType::Class;
}

class StreamWriter {
public:
    Bytes WriteStream(const Type& type, const std::byte* object, std::string_view library) {
        Put(RecordType::StreamHeader, kRootId, kNoHeaders, kMajorVersion, kMinorVersion);
        Put(RecordType::Library, kLibraryId);
        PutText(library);
        for (m_Referenced.push({&type, object, kRootId}); !m_Referenced.empty(); m_Referenced.pop()) {
            const auto [nextType, nextObject, id] = m_Referenced.front();
            if (nextType->m_Kind == Type::Kind::Array) {
                WriteArray(*nextType, nextObject, id);
            } else {
                WriteObject(*nextType, nextObject, id);
            }
        }
        Put(RecordType::MessageEnd);
        return std::move(m_Output);
    }

private:
    struct Referenced {
        const Type* m_Type;
        const std::byte* m_Object;
        std::int32_t m_Id;
    };

    void PutBytes(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        m_Output.insert(m_Output.end(), bytes, bytes + size);
    }

    void Put(const auto&... values) { (PutBytes(&values, sizeof values), ...); }

    void PutText(std::string_view text) {
        std::size_t length = text.size();
        for (; length >= kMoreLengthBytes; length >>= 7) Put(static_cast<std::uint8_t>(length | kMoreLengthBytes));
        Put(static_cast<std::uint8_t>(length));
        PutBytes(text.data(), text.size());
    }

    void PutDeclaration(const Type& type) {
        const BinaryType binaryType = BinaryTypeOf(type);
        if (binaryType == BinaryType::Primitive) Put(type.m_Primitive);
        if (binaryType == BinaryType::PrimitiveArray) Put(type.m_Element->m_Primitive);
        if (binaryType == BinaryType::SystemClass || binaryType == BinaryType::Class) PutText(type.m_Name);
        if (binaryType == BinaryType::Class) Put(kLibraryId);
    }

    void WriteValue(const Type& type, const std::byte* object) {
        if (type.m_Kind == Type::Kind::Primitive) return PutBytes(object, type.m_Size);
        const Type::Contents contents = type.m_Contents ? type.m_Contents(object) : Type::Contents();
        if (contents.m_IsNull) return Put(RecordType::Null);

        const std::int32_t id = ++m_LastId;
        if (type.m_Kind == Type::Kind::String) {
            Put(RecordType::String, id);
            PutText({static_cast<const char*>(contents.m_Data), contents.m_Count});
        } else if (type.m_Kind == Type::Kind::Class && !type.m_IsSystem) {
            WriteObject(type, object, -id);
        } else {
            Put(RecordType::Reference, id);
            m_Referenced.push({&type, object, id});
        }
    }

    void WriteObject(const Type& type, const std::byte* object, std::int32_t id) {
        if (const auto [declared, isNew] = m_Declared.emplace(&type, id); isNew) {
            DeclareClass(type, id);
        } else {
            Put(RecordType::ClassWithId, id, declared->second);
        }
        for (const Member& member : type.m_Members) WriteValue(*member.m_Type, object + member.m_Offset);
    }

    void DeclareClass(const Type& type, std::int32_t id) {
        Put(type.m_IsSystem ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes, id);
        PutText(type.m_Name);
        Put(static_cast<std::int32_t>(type.m_Members.size()));
        for (const Member& member : type.m_Members) PutText(member.m_Name);
        for (const Member& member : type.m_Members) Put(BinaryTypeOf(*member.m_Type));
        for (const Member& member : type.m_Members) PutDeclaration(*member.m_Type);
        if (!type.m_IsSystem) Put(kLibraryId);
    }

    void WriteArray(const Type& type, const std::byte* object, std::int32_t id) {
        const Type& element = *type.m_Element;
        const Type::Contents contents = type.m_Contents(object);
        const auto count = static_cast<std::int32_t>(contents.m_Count);
        if (element.m_Kind == Type::Kind::Primitive) {
            Put(RecordType::PrimitiveArray, id, count, element.m_Primitive);
        } else if (element.m_Kind == Type::Kind::String) {
            Put(RecordType::StringArray, id, count);
        } else {
            constexpr std::int32_t kRank = 1;
            const ArrayShape shape = element.m_Kind == Type::Kind::Array ? ArrayShape::Jagged : ArrayShape::Single;
            Put(RecordType::Array, id, shape, kRank, count, BinaryTypeOf(element));
            PutDeclaration(element);
        }
        const auto* elements = static_cast<const std::byte*>(contents.m_Data);
        for (std::size_t i = 0; i < contents.m_Count; ++i) WriteValue(element, elements + i * element.m_Size);
    }

    Bytes m_Output;
    std::int32_t m_LastId = kLibraryId;
    std::queue<Referenced> m_Referenced;
    std::map<const Type*, std::int32_t> m_Declared;
};

}  // namespace

Bytes Write(const Type& type, const void* object, std::string_view library) {
    return StreamWriter().WriteStream(type, static_cast<const std::byte*>(object), library);
}

}  // namespace ebrin::nrbf
