#pragma once

#include <stdexcept>
#include <string>

namespace ebrin::sql {

/// A failure reported by the server or the client library. A misuse of the driver is a std::logic_error instead.
class Error final : public std::runtime_error {
public:
    static constexpr unsigned kDeadlock = 1213;

    Error(unsigned number, const std::string& message) : std::runtime_error(message), m_Number(number) {}

    /// The MySQL error number.
    unsigned Number() const { return m_Number; }

private:
    unsigned m_Number;
};

}  // namespace ebrin::sql
