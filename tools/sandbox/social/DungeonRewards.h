#pragma once

#include "sandbox/Sandbox.h"

namespace ebrin {
class Player;
}

namespace ebrin::sandbox {

/// The choices after a run: an item or crystals, and then a power, which changes nothing.
class DungeonRewards : public Topic {
public:
    explicit DungeonRewards(Sandbox& sandbox);

    static void Offer(Player& player);
    static void Pay(Player& player, std::uint32_t crystals);
};

}  // namespace ebrin::sandbox
