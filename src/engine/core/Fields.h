#pragma once

#include <string_view>
#include <type_traits>

#include "engine/core/Macros.h"

/// Lists a record's fields once, in wire order. Scene binding, the codecs and equality all read this list.
///
///     struct Title {
///         std::uint16_t m_Id = 0;
///         NullableString m_TitleString;
///         FIELDS(Title, m_Id, m_TitleString)
///     };
#define FIELDS(Type, ...) DERIVED_FIELDS(Type, void, __VA_ARGS__)

/// The same for a record whose base class has fields of its own.
#define DERIVED_FIELDS(Type, Base, ...)                                       \
    using Self = Type;                                                        \
    using FieldBase = Base;                                                   \
    static constexpr std::string_view kTypeName = #Type;                      \
    template <class Visitor>                                                  \
    static constexpr void ForEachOwnField([[maybe_unused]] Visitor&& visit) { \
        EBRIN_FOR_EACH(EBRIN_VISIT_MEMBER, __VA_ARGS__)                       \
    }

#define EBRIN_VISIT_MEMBER(member) visit(std::string_view(#member), &Self::member);

namespace ebrin {

template <class T>
concept Record = requires {
    typename T::FieldBase;
};

/// Calls `visit(name, pointerToMember)` for each field, those of base classes first.
template <Record T, class Visitor>
constexpr void ForEachField(Visitor&& visit) {
    if constexpr (Record<typename T::FieldBase>) ForEachField<typename T::FieldBase>(visit);
    T::ForEachOwnField(visit);
}

template <Record T>
constexpr bool FieldsEqual(const T& a, const T& b) {
    bool equal = true;
    ForEachField<T>([&](std::string_view, auto member) { equal = equal && a.*member == b.*member; });
    return equal;
}

/// Records compare field by field, unless they declare an operator of their own.
template <Record T>
constexpr bool operator==(const T& a, const T& b) {
    return FieldsEqual(a, b);
}

}  // namespace ebrin
