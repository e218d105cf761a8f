/*
 * Keeps a list of homes, each a place with a species and at most one dweller. Spawn and Settle add
 * a home and Fill puts a monster in it. Update then tends each home at every thought: a living
 * dweller is guided by Instinct, a corpse is timed and removed, and an empty home is filled again
 * when its return is due. Deaths arrive from Combat through Mourn, which sets the corpse's time
 * and rewards a player who killed.
 */
#include "sandbox/creatures/Creatures.h"

#include "sandbox/combat/Casting.h"
#include "sandbox/combat/Combat.h"
#include "sandbox/combat/Levels.h"
#include "sandbox/creatures/Instinct.h"
#include "sandbox/map/MapServer.h"
#include "world/creatures/Monster.h"
#include "world/entity/EntityLoot.h"
#include "world/player/Player.h"

namespace ebrin::sandbox {
namespace {

/// For a foe whose template lists no spell.
constexpr std::uint32_t kBite = 100;
constexpr std::uint32_t kExperiencePerLevel = 15;
/// How long a corpse lies once there is nothing to take from it.
constexpr double kSecondsOfEmptyCorpse = 3;

}  // namespace

REGISTER_TOPIC(Creatures);

Creatures::Creatures(Sandbox& sandbox)
    : m_Maps(sandbox.Get<MapServer>()), m_Casting(sandbox.Get<Casting>()), m_Instinct(sandbox.Get<Instinct>()) {
    sandbox.Get<Combat>().OnDeath([this](Entity& victim, Entity* source) {
        if (auto* monster = dynamic_cast<Monster*>(&victim)) Mourn(*monster, source);
    });
}

Monster& Creatures::Spawn(Species species, std::int32_t mapId, Vec2 position) {
    Monster& monster = Settle(species, mapId, position);
    // Tend reads this only after death, so setting it here is early enough. No return is then
    // planned, and Update drops the home once the corpse is gone.
    monster.respawn = false;
    return monster;
}

Monster& Creatures::Settle(Species species, std::int32_t mapId, Vec2 position) {
    return Fill(m_Homes.emplace_back(Home{species, mapId, position}));
}

Monster& Creatures::Fill(Home& home) {
    // A time left over would refill the home even if its new dweller is not to respawn.
    home.m_Return.reset();
    const Spawnable::Key key{Spawnable::Kind::Monster, ToUnderlying(home.m_Species)};
    Monster& monster = m_Maps.Spawn<Monster>(key, home.m_MapId, home.m_Position, [&](Monster& newborn) {
        // Instinct strolls around this point, measures the chase from it and runs back to it.
        newborn.startPosition = home.m_Position;
        for (const auto& known : newborn.m_SpellsTemplates) m_Casting.Teach(newborn, known.m_SpellTemplate.m_Id);
        if (newborn.m_SpellsTemplates.empty() && !IsFriendly(home.m_Species)) m_Casting.Teach(newborn, kBite);
    });
    home.m_Dweller = &monster;
    return monster;
}

void Creatures::Clear(std::int32_t mapId) {
    for (Home& home : m_Homes) {
        if (home.m_MapId != mapId || IsFriendly(home.m_Species)) continue;
        if (home.m_Dweller) Network::Destroy(std::exchange(home.m_Dweller, {})->Object());
        // Also covers homes that wait between two lives. The emptied home stays in the list until
        // the next Update removes it, so nothing is erased during this loop.
        home.m_Return.reset();
    }
}

std::vector<Ref<Monster>> Creatures::On(std::int32_t mapId) const {
    std::vector<Ref<Monster>> found;
    for (const Home& home : m_Homes) {
        if (home.m_Dweller && home.m_MapId == mapId) found.push_back(home.m_Dweller);
    }
    return found;
}

// The first in the order of On, not the nearest, and possibly a corpse.
Ref<Monster> Creatures::Find(Species species, std::int32_t mapId) const {
    for (const Ref<Monster>& monster : On(mapId)) {
        if (SpeciesOf(*monster) == species) return monster;
    }
    return {};
}

std::optional<Species> Creatures::SpeciesOf(const Entity& entity) {
    const auto* monster = dynamic_cast<const Monster*>(&entity);
    return monster ? std::optional(static_cast<Species>(monster->m_Id)) : std::nullopt;
}

void Creatures::Mourn(Monster& victim, Entity* source) {
    victim.m_UnspawnTime = Network::Time() + victim.deathTime;
    // The cast gives null for a null source as well, so a death without a killer ends here, with
    // its corpse already timed.
    auto* killer = dynamic_cast<Player*>(source);
    if (!killer || SpeciesOf(victim) == Species::Dummy) return;

    if (const auto loot = victim.Object().GetComponent<EntityLoot>()) loot->m_Looters.Add(killer->NetId());
    // A victim of level 4 gives 15 * 4 = 60.
    Levels::GiveExperience(*killer, kExperiencePerLevel * victim.m_Level);
    for (const Slaying& reaction : m_Slayings) reaction(victim, *killer);
}

void Creatures::Update() {
    if (Network::Time() < m_NextThought) return;
    m_NextThought = Network::Time() + Instinct::kSecondsPerThought;
    for (Home& home : m_Homes) Tend(home);
    // Runs after the tending, so a home whose corpse has just gone without a return leaves the
    // list in the same pass.
    m_Homes.remove_if([](const Home& home) { return !home.m_Dweller && !home.m_Return; });
}

void Creatures::Tend(Home& home) {
    const double now = Network::Time();
    if (!home.m_Dweller) {
        if (home.m_Return && now >= *home.m_Return) Fill(home);
        return;
    }

    Monster& monster = *home.m_Dweller;
    if (!monster.EventDied()) return m_Instinct.Guide(monster);

    const auto loot = monster.Object().GetComponent<EntityLoot>();
    if (!loot || loot->m_Looters.Count() == 0) {
        // The minimum can only shorten the time, and later thoughts do not push it back. If the
        // corpse is first seen without looters at 110, it goes at 113; at 110.1 the choice between
        // 113 and 113.1 keeps 113.
        monster.m_UnspawnTime = std::min(monster.m_UnspawnTime, now + kSecondsOfEmptyCorpse);
    }
    // Counted from the corpse's going, which may just have been moved forward, and stored before
    // the monster is destroyed.
    if (monster.respawn) home.m_Return = monster.m_UnspawnTime + monster.m_RespawnTime;
    if (now >= monster.m_UnspawnTime) Network::Destroy(std::exchange(home.m_Dweller, {})->Object());
}

}  // namespace ebrin::sandbox
