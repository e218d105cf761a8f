#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Fields.h"
#include "engine/net/nrbf/Type.h"

namespace ebrin::nrbf {

/// For numbers, enumerations, texts, records with a field list, `IntPair`, and vectors of any of these.
template <class T>
const Type& TypeOf();

namespace detail {

template <class T>
constexpr Primitive PrimitiveOf() {
    using enum Primitive;
    if constexpr (std::is_same_v<T, bool>) return Boolean;
    if constexpr (std::is_floating_point_v<T>) return sizeof(T) == sizeof(float) ? Single : Double;
    constexpr Primitive kBySize[][2] = {{Byte, SByte}, {UInt16, Int16}, {UInt32, Int32}, {UInt64, Int64}};
    return kBySize[std::countr_zero(sizeof(T))][std::is_signed_v<T>];
}

template <Enum E>
const char* SignatureNaming() {
    return __PRETTY_FUNCTION__;
}

std::string EnumNameIn(std::string_view signature);

/// A class's own fields come before those it inherits.
template <Record Class, class T>
void AddMembers(Type& type, const T& sample) {
    Class::ForEachOwnField([&]<class Field, class Owner>(std::string_view name, Field Owner::*member) {
        const auto offset = reinterpret_cast<const char*>(&(sample.*member)) - reinterpret_cast<const char*>(&sample);
        type.m_Members.push_back({name, &TypeOf<Field>(), static_cast<std::size_t>(offset)});
    });
    if constexpr (Record<typename Class::FieldBase>) AddMembers<typename Class::FieldBase>(type, sample);
}

/// `Plain` is T without its notion of null.
template <class T, class Plain>
Type DescribeSequence(Type::Kind kind) {
    Type type{kind, sizeof(T)};
    type.m_Contents = [](const void* object) {
        const T& sequence = *static_cast<const T*>(object);
        Type::Contents contents{sequence.data(), sequence.size()};
        if constexpr (!std::is_same_v<T, Plain>) contents.m_IsNull = sequence.IsNull();
        return contents;
    };
    type.m_Allocate = [](void* object, std::size_t count) -> void* {
        return (*static_cast<T*>(object) = Plain(count, typename T::value_type())).data();
    };
    return type;
}

template <class T>
Type Describe() {
    if constexpr (std::is_arithmetic_v<T>) {
        return {Type::Kind::Primitive, sizeof(T), {}, PrimitiveOf<T>()};
    } else if constexpr (Enum<T>) {
        Type type{Type::Kind::Class, sizeof(T), EnumNameIn(SignatureNaming<T>())};
        type.m_Members = {{kEnumMember, &TypeOf<std::underlying_type_t<T>>()}};
        return type;
    } else if constexpr (Record<T>) {
        Type type{Type::Kind::Class, sizeof(T), std::string(T::kTypeName)};
        AddMembers<T>(type, T());
        return type;
    } else if constexpr (std::derived_from<T, std::string>) {
        return DescribeSequence<T, std::string>(Type::Kind::String);
    } else {
        Type type = DescribeSequence<T, std::vector<typename T::value_type>>(Type::Kind::Array);
        type.m_Element = &TypeOf<typename T::value_type>();
        if (!type.m_Element->m_Name.empty()) type.m_Name = type.m_Element->m_Name + "[]";
        type.m_IsSystem = type.m_Element->m_IsSystem;
        return type;
    }
}

}  // namespace detail

template <class T>
const Type& TypeOf() {
    if constexpr (std::is_same_v<T, IntPair>) {
        return IntPairType();
    } else {
        static const Type type = detail::Describe<T>();
        return type;
    }
}

}  // namespace ebrin::nrbf
