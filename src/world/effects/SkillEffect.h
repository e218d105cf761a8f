#pragma once

#include "engine/net/NetRef.h"
#include "net/components/NetworkBehaviourNonAlloc.h"

namespace ebrin {

class Entity;

/// The visible part of a spell, which the server spawns and removes.
class SkillEffect : public NetworkBehaviourNonAlloc {
public:
    COMPONENT(SkillEffect, NetworkBehaviourNonAlloc)

    /// Each is none while that entity is not spawned here.
    Ref<Entity> target() const;
    Ref<Entity> caster() const;

    // Synchronised state
    NetRef _target;
    /// What it aims at without a target.
    Vec2 _positionTarget{};
    NetRef _caster;

    std::uint16_t m_SkillId = 0;

protected:
    SkillEffect() = default;

    void DeclareState(SyncLayout& layout) override;
};

}  // namespace ebrin
