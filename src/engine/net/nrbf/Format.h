#pragma once

#include <bit>
#include <cstdint>
#include <stdexcept>
#include <string_view>

/// The MS-NRBF object format, for the types that have a field list.
namespace ebrin::nrbf {

static_assert(std::endian::native == std::endian::little, "Primitives are copied to and from streams as they are");

/// A stream that is malformed, or holds something else than what was asked for.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class RecordType : std::uint8_t {
    StreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    String = 6,
    Array = 7,
    TypedPrimitive = 8,
    Reference = 9,
    Null = 10,
    MessageEnd = 11,
    Library = 12,
    ShortNullRun = 13,
    NullRun = 14,
    PrimitiveArray = 15,
    StringArray = 17,
};

/// How a class record declares a member, and an array record its elements.
enum class BinaryType : std::uint8_t {
    Primitive,
    String,
    Object,
    SystemClass,
    Class,
    ObjectArray,
    StringArray,
    PrimitiveArray,
};

enum class ArrayShape : std::uint8_t { Single, Jagged };

enum class Primitive : std::uint8_t {
    None = 0,
    Boolean = 1,
    Byte = 2,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

constexpr std::int32_t kMajorVersion = 1;
constexpr std::int32_t kMinorVersion = 0;

/// An enumeration is a class with this one member.
constexpr std::string_view kEnumMember = "value__";

/// A text's length is written seven bits to a byte, lowest first; this bit says that another byte follows.
constexpr std::uint8_t kMoreLengthBytes = 0x80;

}  // namespace ebrin::nrbf
