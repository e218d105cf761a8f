#pragma once

#include <optional>

#include "engine/core/Ref.h"
#include "sandbox/Sandbox.h"

namespace ebrin {
class Entity;
class SpellVisual;
}  // namespace ebrin

namespace ebrin::sandbox {

class Combat;
class SpellEffects;

/// Takes a cast from its request through the Casting state to its effects.
class Casting : public Topic {
public:
    using Reaction = std::function<void(Entity& caster, std::uint32_t spellId)>;

    explicit Casting(Sandbox& sandbox);

    void Update() override;

    /// False when the caster does not know the spell, is busy or unable, or must wait for the cooldown or for mana.
    bool Begin(Entity& caster, std::uint32_t spellId);
    /// Or changes its rank. Throws a Refusal for an unknown spell.
    void Teach(Entity& entity, std::uint32_t spellId, std::uint8_t rank = 1);

    void OnBegun(Reaction reaction) { m_Beginnings.push_back(std::move(reaction)); }

private:
    struct Cast {
        Ref<Entity> m_Caster;
        int m_SkillIndex = 0;
        bool m_IsApplied = false;
        /// Asked for meanwhile: a client that predicts runs a little ahead.
        std::optional<std::uint32_t> m_NextSpell{};
    };

    void Request(Entity& caster, std::uint32_t spellId);
    void Aim(Entity& caster, const SpellVisual& spell) const;
    /// False once it is over.
    bool Advance(Cast& cast);

    SpellEffects& m_Effects;
    std::vector<Cast> m_Casts;
    std::vector<Reaction> m_Beginnings;
};

}  // namespace ebrin::sandbox
