#pragma once

#include <cstdint>

namespace ebrin::sandbox {

/// The monster ids of the templates. That of a friendly character is its gossip id too.
enum class Species : std::int16_t {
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

    /// An elite.
    BlackHen = 101,

    /// The tutorial's first foe, which leaves a bow and an orb behind.
    PracticeSlime = 5154,
};

constexpr bool IsFriendly(Species species) {
    return species >= Species::Elder && species <= Species::Ranger;
}

}  // namespace ebrin::sandbox
