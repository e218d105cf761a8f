/*
 * Changes the health, life and targets of entities, and passes hits and deaths on to whoever
 * registered a reaction. Client requests and console commands enter through the same methods as
 * the other topics. Damage runs through Hurt, which hands over to Kill when it would take the last
 * health, and the reactions come at the end, when the victim's state is settled. Hurt also notes
 * the time of a hit in m_LastHits, which Recover reads to decide when health may come back.
 */
#include "sandbox/combat/Combat.h"

#include "engine/physics/Collider2D.h"
#include "sandbox/map/MapServer.h"
#include "world/navigation/NavMeshAgent2D.h"
#include "world/player/Player.h"

namespace ebrin::sandbox {
namespace {

constexpr double kRecoveryPeriod = 1;
constexpr std::uint32_t kManaPerRecovery = 3;
constexpr std::uint32_t kHealthPerRecovery = 4;
constexpr double kSecondsOfCalm = 10;

// Whatever is neither monster nor player fails this test, and so is missing from Around and has no
// foes.
bool IsFighter(const Entity& entity) {
    return entity.IsMonster() || dynamic_cast<const Player*>(&entity);
}

/// A creature turns to what hits it, so that the client pushes it back away from the blow.
void FaceTheBlow(Entity& victim, const Entity* source) {
    if (!source || source == &victim || !victim.IsMonster() || !victim.m_Agent) return;
    victim.SetRotationToPoint(source->Position());
}

void ShowNumber(Entity& subject, Entity* source, eDamageType type, int amount) {
    Entity::SendDamagePopUp(source, &subject, {.m_DamageType = type, .m_Amount = amount, .m_RealAmount = amount});
}

}  // namespace

REGISTER_TOPIC(Combat);

Combat::Combat(Sandbox& sandbox) : m_Maps(sandbox.Get<MapServer>()) {
    // An id that is no longer spawned clears the target instead of keeping the old one.
    m_Maps.On(&Player::CmdSetTarget, [](Player& player, std::uint32_t netId) {
        const Ref<NetworkIdentity> chosen = player.Identity()->Server()->Spawned().Find(netId);
        SetTarget(player, chosen ? chosen->Object().FindInterface<Entity>() : nullptr);
    });
    m_Maps.On(&Player::CmdUnselectTarget, [](Player& player) { SetTarget(player, nullptr); });
    m_Maps.On(&Player::CmdCancelAction, [](Player& player) { SetTarget(player, nullptr); });
    AddCommands(sandbox);
}

void Combat::AddCommands(Sandbox& sandbox) {
    // Looks the player up when a command runs, not now. The commands copy it, because this local
    // is gone by then.
    const auto player = [this]() -> Player& { return m_Maps.Current().As<Player>(); };
    sandbox.AddCommand("player hurt AMOUNT", "takes health from the player",
                       [=, this](Arguments& arguments) { Hurt(player(), arguments.Number<std::uint16_t>(), nullptr); });
    sandbox.AddCommand("player heal AMOUNT", "gives it back",
                       [=, this](Arguments& arguments) { Heal(player(), arguments.Number<std::uint16_t>(), nullptr); });
    sandbox.AddCommand("player kill", "makes the player die", [=, this](Arguments&) { Kill(player(), nullptr); });
    sandbox.AddCommand("player is STATE", "is refused unless it is Idle, Moving, Casting or Dead",
                       [=](Arguments& arguments) {
                           const std::string_view state = EnumName(player().m_State);
                           if (state != arguments.Word()) throw Refusal("the player is {}", state);
                       });
}

void Combat::Update() {
    if (Network::Time() < m_NextRecovery) return;
    // Counted from now and not from the last due time, so a long pause brings one recovery and not
    // several in a row.
    m_NextRecovery = Network::Time() + kRecoveryPeriod;
    for (const Ref<Entity>& entity : Entities()) Recover(*entity);
}

// Mana returns even in the middle of a fight, while health waits for the calm.
void Combat::Recover(Entity& entity) {
    if (entity.EventDied()) return;
    entity.SetMana(entity.m_Mana + kManaPerRecovery);

    // Only what a fight took comes back, so that a health which a command has set stays.
    const auto lastHit = m_LastHits.find(entity.NetId());
    // A victim last hit at 100 gets nothing until 110, then 4 health at each recovery. A further
    // hit moves the time on.
    if (lastHit == m_LastHits.end() || Network::Time() < lastHit->second + kSecondsOfCalm) return;
    entity.m_Health = std::min(entity.m_Health + kHealthPerRecovery, entity.m_MaxHealth);
    // Full health closes the account of that fight. With the entry kept, a health set later by a
    // command would creep up again.
    if (entity.m_Health == entity.m_MaxHealth) m_LastHits.erase(lastHit);
}

void Combat::Hurt(Entity& victim, int amount, Entity* source, eDamageType type) {
    if (victim.EventDied()) return;
    if (victim.m_Insensible) return ShowNumber(victim, source, eDamageType::Insensible, 0);

    float factor = victim.GetTotalAuraMultiplier(eAuraType::AuraModDamagePctTaken);
    if (source) {
        factor *= source->GetTotalAuraMultiplier(eAuraType::AuraModDamagePctDone);
        // Only a hit with a source counts as a fight, so what "player hurt" takes does not start a
        // recovery.
        m_LastHits[victim.NetId()] = Network::Time();
    }
    const auto damage = RoundToInt<std::uint16_t>(amount * factor);
    FaceTheBlow(victim, source);
    ShowNumber(victim, source, type, damage);
    // Compared before the subtraction, so health cannot drop below 0. With 18 damage, a victim at
    // 18 dies and one at 19 keeps 1. A deadly hit reaches the death reactions but not those for
    // hits.
    if (damage >= victim.m_Health) return Kill(victim, source);
    victim.m_Health -= damage;
    for (const Reaction& reaction : m_Hurts) reaction(victim, source);
}

// The dead stay dead here; only Revive brings them back. The number shown is the amount asked for:
// 20 on a patient at 95 of 100 shows 20 and ends at 100.
void Combat::Heal(Entity& patient, int amount, Entity* source) {
    if (patient.EventDied()) return;
    patient.m_Health = std::min(patient.m_Health + amount, patient.m_MaxHealth);
    ShowNumber(patient, source, eDamageType::Heal, amount);
}

void Combat::Kill(Entity& victim, Entity* source) {
    // A second call for the same death stops here, so the reactions run once for it.
    if (victim.m_State == EntityState::Dead) return;
    // This call sends what has changed so far, and a death must arrive together with its respawn time.
    SetTarget(victim, nullptr);
    victim.m_Health = 0;
    victim.m_State = EntityState::Dead;
    victim.m_CurrentSkill = Entity::kNoSkill;
    if (victim.m_Agent) Extensions::ResetMovement(*victim.m_Agent);
    // The others keep the dead as their target, but it no longer counts as attackable. SetTarget
    // works that flag out only when a target is chosen, so it has to be cleared here.
    for (const Ref<Entity>& other : Entities()) {
        if (other->target == &victim) other->m_IsTargetingAttackable = false;
    }
    // Last, so that a reaction finds the victim already dead and without a target.
    for (const Reaction& reaction : m_Deaths) reaction(victim, source);
}

void Combat::Revive(Entity& entity) {
    entity.m_Health = entity.m_MaxHealth;
    entity.SetMana(entity.m_MaxMana);
    entity.m_State = EntityState::Idle;
}

// A list of its own that holds references, so a caller may change what is spawned while it loops.
std::vector<Ref<Entity>> Combat::Entities() const {
    std::vector<Ref<Entity>> entities;
    for (const Ref<NetworkIdentity>& identity : m_Maps.Server().Spawned().All()) {
        if (const Ref<Entity> entity = identity->Object().GetComponent<Entity>()) entities.push_back(entity);
    }
    return entities;
}

// The range is measured between the edges of the bodies: with range 2 and two radii of 0.5,
// centres may be 3 apart. An entity without a collider counts as a point. The order goes by the
// centres, and equal distances keep the order of spawning lists.
std::vector<Ref<Entity>> Combat::Around(const Entity& center, float range) const {
    const auto radius = [](const Entity& entity) { return entity.collider ? entity.collider->Radius() : 0; };
    std::vector<Ref<Entity>> found = Entities();
    std::erase_if(found, [&](const Ref<Entity>& entity) {
        return entity->EventDied() || !IsFighter(*entity) || MapServer::MapOf(*entity) != MapServer::MapOf(center) ||
               center.GetDistance(*entity) > range + radius(center) + radius(*entity);
    });
    std::ranges::stable_sort(found, {}, [&](const Ref<Entity>& entity) { return center.GetDistance(*entity); });
    return found;
}

// Factions are sets of bits, and one shared bit makes peace: 1 and 2 are foes, 3 and 2 are not.
// Swapping the two can change the answer, since only `b` is asked whether it can be a target.
bool Combat::AreFoes(const Entity& a, const Entity& b) {
    return IsFighter(a) && IsFighter(b) && (a.m_Faction & b.m_Faction) == 0 && b.CanBeTarget();
}

void Combat::SetTarget(Entity& entity, Entity* target) {
    entity.target = target;
    entity.m_IsTargetingAttackable = target && !target->EventDied() && AreFoes(entity, *target);
    // The client is told 0 for no target.
    if (entity.ConnectionToClient()) entity.TargetSetTarget(target ? target->NetId() : 0);
}

}  // namespace ebrin::sandbox
