#pragma once

#include <list>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "sandbox/Sandbox.h"
#include "sandbox/creatures/Species.h"

namespace ebrin {
class Entity;
class Monster;
class Player;
}  // namespace ebrin

namespace ebrin::sandbox {

class Casting;
class Instinct;
class MapServer;

/// The lives of monsters and friendly characters, from their spawning to their corpses' going and their return. Their
/// templates hold the rules: temper, spells, how far they stray and how long they stay dead.
class Creatures : public Topic {
public:
    using Slaying = std::function<void(Monster& victim, Player& killer)>;

    explicit Creatures(Sandbox& sandbox);

    void Update() override;

    /// For one life.
    Monster& Spawn(Species species, std::int32_t mapId, Vec2 position);
    /// For good: another comes to that place after each death.
    Monster& Settle(Species species, std::int32_t mapId, Vec2 position);
    /// Removes the map's foes, and those that were to come back. Its friendly characters stay.
    void Clear(std::int32_t mapId);

    /// Oldest first, corpses included.
    std::vector<Ref<Monster>> On(std::int32_t mapId) const;
    Ref<Monster> Find(Species species, std::int32_t mapId) const;
    /// None for what is no monster.
    static std::optional<Species> SpeciesOf(const Entity& entity);

    /// The killer has its experience by then, and is the corpse's looter.
    void OnSlain(Slaying reaction) { m_Slayings.push_back(std::move(reaction)); }

private:
    struct Home {
        Species m_Species;
        std::int32_t m_MapId = 0;
        Vec2 m_Position{};
        /// None between two lives.
        Ref<Monster> m_Dweller{};
        /// A network time, once its dweller is to come back.
        std::optional<double> m_Return{};
    };

    Monster& Fill(Home& home);
    void Mourn(Monster& victim, Entity* source);
    void Tend(Home& home);

    MapServer& m_Maps;
    Casting& m_Casting;
    Instinct& m_Instinct;
    /// A list, because a reaction may spawn more while they are gone through.
    std::list<Home> m_Homes;
    std::vector<Slaying> m_Slayings;
    double m_NextThought = 0;
};

}  // namespace ebrin::sandbox
