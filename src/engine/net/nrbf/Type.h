#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/net/nrbf/Format.h"

namespace ebrin::nrbf {

struct Type;

struct Member {
    std::string_view m_Name;
    const Type* m_Type = nullptr;
    std::size_t m_Offset = 0;
};

/// What the reader and the writer know of a C++ type. `TypeOf` makes them, one for each type.
struct Type {
    enum class Kind { Primitive, String, Class, Array };

    /// The characters of a text or the elements of an array.
    struct Contents {
        const void* m_Data = nullptr;
        std::size_t m_Count = 0;
        bool m_IsNull = false;
    };

    Kind m_Kind = Kind::Primitive;
    std::size_t m_Size = 0;
    /// Of a class, or of an array of them.
    std::string m_Name;
    Primitive m_Primitive = Primitive::None;
    /// A class of the format's standard library, or an array of them. It is written by reference; ours are values.
    bool m_IsSystem = false;
    std::vector<Member> m_Members;
    const Type* m_Element = nullptr;

    // For texts and arrays.
    Contents (*m_Contents)(const void* object) = nullptr;
    /// Makes it hold that many blank elements, and gives the first.
    void* (*m_Allocate)(void* object, std::size_t count) = nullptr;
};

/// A pair of 32-bit integers, which is the one class of the standard library that we read and write.
using IntPair = std::pair<std::int32_t, std::int32_t>;

const Type& IntPairType();

/// Whatever version of the standard library it names.
bool IsIntPairName(std::string_view name);

}  // namespace ebrin::nrbf
