#pragma once

#include "engine/core/Ref.h"
#include "foundation/records/Aura.h"
#include "sandbox/Sandbox.h"

namespace ebrin {
class Entity;
class SpellVisual;
}  // namespace ebrin

namespace ebrin::sandbox {

class Combat;

/// Puts auras on entities, makes them tick and takes them off again.
class AuraKeeper : public Topic {
public:
    explicit AuraKeeper(Sandbox& sandbox);

    void Update() override;

    /// In place of any earlier aura of that spell and type. One without a duration is passive.
    void Apply(Entity& bearer, const SpellVisual& spell, std::size_t effectIndex, Entity& caster);

    /// The entity's own look-ups answer only on a client.
    static bool Bears(const Entity& bearer, eAuraType type);

private:
    /// The listed record never changes, since a client finds the one to remove by comparing.
    struct Running {
        Ref<Entity> m_Bearer;
        Ref<Entity> m_Caster;
        Aura m_Aura;
        float m_NextTick = 0;
    };

    void Tick(const Running& running);
    void RemoveIf(const std::function<bool(const Running&)>& isOver);

    Combat& m_Combat;
    std::vector<Running> m_Running;
};

}  // namespace ebrin::sandbox
