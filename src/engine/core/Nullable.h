#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace ebrin {

/// A text that the wire tells apart from the empty one. Null by default; everywhere else a null reads as "".
class NullableString : public std::string {
public:
    NullableString() = default;
    NullableString(std::string text) : std::string(std::move(text)), m_Given(true) {}
    NullableString(std::string_view text) : std::string(text), m_Given(true) {}
    NullableString(const char* text) : std::string(text ? text : ""), m_Given(text != nullptr) {}

    bool IsNull() const { return !m_Given && empty(); }

    template <std::same_as<NullableString> Other>
    bool operator==(const Other& other) const {
        return IsNull() == other.IsNull() && compare(other) == 0;
    }

private:
    bool m_Given = false;
};

/// An array that the wire tells apart from the empty one. Null by default; everywhere else a null reads as empty.
template <class T>
class NullableArray : public std::vector<T> {
public:
    NullableArray() = default;
    NullableArray(std::vector<T> elements) : std::vector<T>(std::move(elements)), m_Given(true) {}
    NullableArray(std::initializer_list<T> elements) : std::vector<T>(elements), m_Given(true) {}

    static NullableArray Empty() { return std::vector<T>(); }

    bool IsNull() const { return !m_Given && this->empty(); }

    bool operator==(const NullableArray& other) const {
        using Elements = const std::vector<T>&;
        return IsNull() == other.IsNull() && static_cast<Elements>(*this) == static_cast<Elements>(other);
    }

private:
    bool m_Given = false;
};

}  // namespace ebrin
