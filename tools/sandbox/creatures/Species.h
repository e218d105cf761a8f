#pragma once

#include <cstdint>

namespace ebrin::sandbox {

/// The monster ids of content/templates/creatures. That of a friendly character is its gossip id too.
enum class Species : std::uint8_t {
    Slime = 1,
    Shrub,
    Chicken,
    Beetle,
    Bat,
    Dummy,
    Warden = 10,

    Elder = 50,
    Merchant,
    Smith,
    Guide,
    Guard,
    Farmer,
    Hairdresser,
    Ranger,
};

}  // namespace ebrin::sandbox
