/*
 * Declares an elite whose synchronised rolling state drives its animation, while the Elite base
 * finds its monster and flashes the telegraph late in the frame.
 */
#pragma once

#include "engine/net/NetworkBehaviour.h"
#include "world/bosses/Elite.h"

namespace ebrin {

class BlackChickenElite : public Elite<NetworkBehaviour> {
public:
    COMPONENT(BlackChickenElite, NetworkBehaviour, hitNb)
    BlackChickenElite() : Elite({.m_SpellId = 222, .m_Above = 0.4}) {}

    /// Synchronised.
    bool isRolling = false;

    // The server's
    bool attack = false;
    std::int32_t hitNb = 99;

    void OnUpdate() override;

private:
    void DeclareState(SyncLayout& layout) override;
};

}  // namespace ebrin
