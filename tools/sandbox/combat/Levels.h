#pragma once

#include "sandbox/Sandbox.h"

namespace ebrin {
class Player;
}

namespace ebrin::sandbox {

/// Experience, and the levels that it brings.
class Levels : public Topic {
public:
    explicit Levels(Sandbox& sandbox);

    /// Each new level gives a talent point, better stats and full health.
    static void GiveExperience(Player& player, std::uint32_t amount);
};

}  // namespace ebrin::sandbox
