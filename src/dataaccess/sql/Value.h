#pragma once

#include <chrono>
#include <concepts>
#include <cstdint>
#include <string>
#include <utility>
#include <variant>

namespace ebrin::sql {

/// A date and a time of day, in whatever zone its column is kept.
using DateTime = std::chrono::sys_time<std::chrono::microseconds>;

/// What a parameter or a cell holds. Texts, blobs and decimals are strings. An integer is an std::int64_t whenever it
/// fits one, so equal numbers are equal values.
class Value {
public:
    using Storage = std::variant<std::monostate, std::int64_t, std::uint64_t, double, std::string, DateTime>;

    /// No value, which is NULL to the server.
    Value() = default;
    template <std::integral Integer>
    Value(Integer number) {
        if (std::in_range<std::int64_t>(+number)) {
            m_Storage = static_cast<std::int64_t>(number);
        } else {
            m_Storage = static_cast<std::uint64_t>(number);
        }
    }
    Value(double number) : m_Storage(number) {}
    Value(std::string text) : m_Storage(std::move(text)) {}
    Value(const char* text) : m_Storage(text) {}
    Value(DateTime time) : m_Storage(time) {}

    bool IsNull() const { return std::holds_alternative<std::monostate>(m_Storage); }
    const Storage& Stored() const { return m_Storage; }

    /// The printed form, which is empty for no value.
    std::string ToString() const;

    bool operator==(const Value&) const = default;

private:
    Storage m_Storage;
};

}  // namespace ebrin::sql
