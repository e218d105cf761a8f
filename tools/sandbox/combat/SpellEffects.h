#pragma once

#include "engine/core/Ref.h"
#include "sandbox/Sandbox.h"

namespace ebrin {
class Entity;
class SpellVisual;
struct SpellEffectVisual;
}  // namespace ebrin

namespace ebrin::sandbox {

class AuraKeeper;
class Combat;

/// What a spell does, as the client's own catalogue describes it: damage, healing, mana and auras.
class SpellEffects : public Topic {
public:
    explicit SpellEffects(Sandbox& sandbox);

    /// At once and for nothing, as an item or a passive spell does. Throws a Refusal for an unknown spell.
    void Apply(Entity& caster, std::uint32_t spellId, int rank = 1);

    /// All in the cone for a zone; otherwise the caster's target if it fits, or else the nearest that does.
    std::vector<Ref<Entity>> Reach(Entity& caster, const SpellEffectVisual& effect) const;

    static const SpellVisual& Find(std::uint32_t spellId);

private:
    void Touch(Entity& target, Entity& caster, const SpellVisual& spell, std::size_t effectIndex);

    Combat& m_Combat;
    AuraKeeper& m_Auras;
    int m_PlayersHits = 0;
};

}  // namespace ebrin::sandbox
