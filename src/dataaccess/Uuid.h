#pragma once

#include <array>
#include <cstdint>

namespace ebrin {

struct Uuid {
    /// A random one, of version 4.
    static Uuid Generate();

    bool operator==(const Uuid&) const = default;

    std::array<std::uint8_t, 16> m_Bytes{};
};

}  // namespace ebrin
