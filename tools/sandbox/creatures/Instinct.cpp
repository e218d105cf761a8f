/*
 * Decides at each thought what a monster does, using the target, state and path kept on the
 * monster itself. Guide is the entry: it lets a cast or a run home go on, then looks for a target,
 * strolls without one, or fights. When the fight cannot go on, Evade sends the monster home. A
 * handler on Combat's hurt event also gives targets, so a monster need not attack first to fight.
 */
#include "sandbox/creatures/Instinct.h"

#include "engine/core/Random.h"
#include "sandbox/combat/Casting.h"
#include "sandbox/combat/Combat.h"
#include "sandbox/combat/SpellEffects.h"
#include "sandbox/map/MapServer.h"
#include "world/creatures/Monster.h"
#include "world/navigation/NavMeshAgent2D.h"
#include "world/spells/SpellVisual.h"

namespace ebrin::sandbox {
namespace {

// Between two bodies.
constexpr float kSightRange = 3;
constexpr float kBrawlRange = 0.3f;

}  // namespace

REGISTER_TOPIC(Instinct);

Instinct::Instinct(Sandbox& sandbox)
    : m_Combat(sandbox.Get<Combat>()), m_Casting(sandbox.Get<Casting>()), m_Effects(sandbox.Get<SpellEffects>()) {
    m_Combat.OnHurt([](Entity& victim, Entity* source) {
        const auto* monster = dynamic_cast<Monster*>(&victim);
        // A monster keeps the target it has, and one that is running home does not turn round.
        if (!monster || !source || victim.target || victim.m_State == EntityState::Evade) return;
        if (monster->m_Aggresivity != eAggresivity::Peon && Combat::AreFoes(victim, *source)) {
            Combat::SetTarget(victim, source);
        }
    });
}

void Instinct::Guide(Monster& monster) {
    if (!monster.m_Agent || monster.CurrentSkill()) return;
    // Must precede the Evade test: arriving home ends the path, and Halt then turns Evade into
    // Idle so that the monster can think again.
    if (!monster.m_Agent->hasPath()) Halt(monster);
    if (monster.m_State == EntityState::Evade) return;

    if (!monster.target && monster.m_CanAggro && monster.m_Aggresivity == eAggresivity::Agressive) LookOut(monster);
    if (!monster.target) return Stroll(monster);
    // The distance is tested first, so a monster led too far begins no further spell.
    if (monster.GetDistance(monster.startPosition) > monster.followDistance || !Fight(monster)) Evade(monster);
}

void Instinct::LookOut(Monster& monster) const {
    for (const Ref<Entity>& other : m_Combat.Around(monster, kSightRange)) {
        if (Combat::AreFoes(monster, *other) && !other->IsMonster()) return Combat::SetTarget(monster, other.Get());
    }
}

bool Instinct::Fight(Entity& fighter) {
    const Ref<Entity> foe = fighter.target;
    if (!foe || !foe->IsServer() || foe->EventDied() || MapServer::MapOf(*foe) != MapServer::MapOf(fighter))
        return false;

    for (int i = 0; i < fighter.m_Skills.Count(); ++i) {
        const SpellVisual& spell = SpellEffects::Find(fighter.m_Skills[i].m_Id);
        // Only the spell's first effect decides whether the foe is in reach. A spell out of reach,
        // or one that Begin refuses, gives way to the next in the list.
        if (std::ranges::count(m_Effects.Reach(fighter, spell.m_Effects.front()), foe) == 0) continue;
        if (!m_Casting.Begin(fighter, spell.m_Id)) continue;
        Extensions::ResetMovement(*fighter.m_Agent);
        return true;
    }

    if (std::ranges::count(m_Combat.Around(fighter, kBrawlRange), foe) > 0) {
        Halt(fighter);
    } else {
        // Renewed at each thought, so the path follows a moving foe.
        Walk(fighter, foe->Position());
    }
    return true;
}

void Instinct::Stroll(Monster& monster) {
    // moveProbability is a chance per second: 0.5 becomes 0.05 for a thought of 0.1 seconds.
    if (monster.m_Agent->hasPath() || Random::Float() >= monster.moveProbability * kSecondsPerThought) return;
    // Measured from the start and not from where it stands, so strolls do not add up to a drift.
    Walk(monster, monster.startPosition + Random::InsideUnitCircle() * monster.moveDistance);
}

void Instinct::Evade(Monster& monster) {
    Combat::SetTarget(monster, nullptr);
    Walk(monster, monster.startPosition);
    monster.m_Health = monster.m_MaxHealth;
    // Set last, because Walk has just made the state Moving.
    monster.m_State = EntityState::Evade;
}

void Instinct::Walk(Entity& walker, Vec2 destination) {
    NavMeshAgent2D& agent = *walker.m_Agent;
    agent.m_DirectionOnStop = {};
    agent.SetDestination(Extensions::NearestValidDestination(agent, destination));
    walker.m_State = EntityState::Moving;
}

void Instinct::Halt(Entity& walker) {
    Extensions::ResetMovement(*walker.m_Agent);
    walker.m_State = EntityState::Idle;
}

}  // namespace ebrin::sandbox
