#pragma once

#include "engine/core/Ref.h"
#include "foundation/records/Combat.h"
#include "sandbox/Sandbox.h"

namespace ebrin {
class Entity;
}

namespace ebrin::sandbox {

class MapServer;

/// Health, death and sides, for players and creatures alike. The `source` of a change may be null.
class Combat : public Topic {
public:
    using Reaction = std::function<void(Entity& victim, Entity* source)>;

    explicit Combat(Sandbox& sandbox);

    /// Gives the living their mana back, and their health after a while without a fight.
    void Update() override;

    /// Shows the number to the players concerned, and kills at 0 health.
    void Hurt(Entity& victim, int amount, Entity* source, eDamageType type = eDamageType::Damage);
    void Heal(Entity& patient, int amount, Entity* source);
    void Kill(Entity& victim, Entity* source);
    static void Revive(Entity& entity);

    /// After each hit that the victim survives.
    void OnHurt(Reaction reaction) { m_Hurts.push_back(std::move(reaction)); }
    void OnDeath(Reaction reaction) { m_Deaths.push_back(std::move(reaction)); }

    /// On every map.
    std::vector<Ref<Entity>> Entities() const;
    /// The living players and monsters on its map, itself included, whose bodies come that close. Nearest first.
    std::vector<Ref<Entity>> Around(const Entity& center, float range) const;
    static bool AreFoes(const Entity& a, const Entity& b);

    /// Tells its client too, if it has one.
    static void SetTarget(Entity& entity, Entity* target);

private:
    void AddCommands(Sandbox& sandbox);
    void Recover(Entity& entity);

    MapServer& m_Maps;
    std::vector<Reaction> m_Hurts;
    std::vector<Reaction> m_Deaths;
    /// Network times, by network id.
    std::map<std::uint32_t, double> m_LastHits;
    double m_NextRecovery = 0;
};

}  // namespace ebrin::sandbox
