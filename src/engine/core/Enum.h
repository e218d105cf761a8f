#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace ebrin {

template <class E>
concept Enum = std::is_enum_v<E>;

template <Enum E>
constexpr auto ToUnderlying(E value) {
    return static_cast<std::underlying_type_t<E>>(value);
}

/// True when `value` has any bit of `flags`.
template <Enum E>
constexpr bool HasAny(E value, E flags) {
    return (ToUnderlying(value) & ToUnderlying(flags)) != 0;
}

/// Gives a bit-set enumeration its operators. Written after the enumeration, in its namespace.
// NOLINTBEGIN(bugprone-macro-parentheses): E names a type, which cannot stand in parentheses.
#define FLAG_OPERATORS(E)                                         \
    constexpr E operator|(E a, E b) {                             \
        return static_cast<E>(ToUnderlying(a) | ToUnderlying(b)); \
    }                                                             \
    constexpr E operator&(E a, E b) {                             \
        return static_cast<E>(ToUnderlying(a) & ToUnderlying(b)); \
    }                                                             \
    constexpr E operator~(E a) {                                  \
        return static_cast<E>(~ToUnderlying(a));                  \
    }                                                             \
    constexpr E& operator|=(E& a, E b) {                          \
        return a = a | b;                                         \
    }                                                             \
    constexpr E& operator&=(E& a, E b) {                          \
        return a = a & b;                                         \
    }                                                             \
    static_assert(std::is_enum_v<E>)
// NOLINTEND(bugprone-macro-parentheses)

struct Enumerator {
    std::string_view m_Name;
    std::int64_t m_Value = 0;
};

namespace detail {

// The compiler knows the names: it prints them in the signature of a function that has the values as arguments.
template <auto... Values>
const char* SignatureOf() {
    return __PRETTY_FUNCTION__;
}

constexpr std::size_t kDenseProbes = 385;
constexpr std::size_t kBitProbes = 22;

constexpr std::int64_t ProbedValue(std::size_t index) {
    return index < kDenseProbes ? static_cast<std::int64_t>(index) - 1 : std::int64_t{512} << (index - kDenseProbes);
}

std::vector<Enumerator> ParseEnumerators(std::string_view signature, const std::vector<std::int64_t>& values);

template <Enum E, std::size_t... Indices>
std::vector<Enumerator> ProbeEnumerators(std::index_sequence<Indices...>) {
    using Underlying = std::underlying_type_t<E>;
    std::vector<std::int64_t> values(sizeof...(Indices));
    // A signed underlying type is meant to widen with its sign: the values are read back as the enumeration sees them.
    for (std::size_t i = 0; i < values.size(); ++i) {
        values[i] = static_cast<Underlying>(ProbedValue(i));  // NOLINT(bugprone-signed-char-misuse)
    }
    return ParseEnumerators(SignatureOf<static_cast<E>(static_cast<Underlying>(ProbedValue(Indices)))...>(), values);
}

}  // namespace detail

/// The named values of a scoped enumeration, in ascending order: those from -1 to 383, and single bits above.
template <Enum E>
const std::vector<Enumerator>& Enumerators() {
    constexpr std::size_t kProbes = sizeof(E) == 1 ? 256 : detail::kDenseProbes + detail::kBitProbes;
    static const auto enumerators = detail::ProbeEnumerators<E>(std::make_index_sequence<kProbes>());
    return enumerators;
}

/// Empty for a value that has no name.
template <Enum E>
std::string_view EnumName(E value) {
    for (const Enumerator& enumerator : Enumerators<E>()) {
        if (static_cast<E>(enumerator.m_Value) == value) return enumerator.m_Name;
    }
    return {};
}

template <Enum E>
std::optional<E> EnumFromName(std::string_view name) {
    for (const Enumerator& enumerator : Enumerators<E>()) {
        if (enumerator.m_Name == name) return static_cast<E>(enumerator.m_Value);
    }
    return std::nullopt;
}

}  // namespace ebrin
