#pragma once

#include <set>

#include "engine/core/WallClock.h"
#include "foundation/records/ItemKinds.h"
#include "foundation/text/GossipText.h"
#include "net/components/Spawnable.h"
#include "world/creatures/MonsterRecords.h"
#include "world/entity/Entity.h"

namespace ebrin {

class NavMeshObstacle2D;
class UIEliteIndicator;
class Waypoints;

/// Any creature that the server drives: foes, elites, bosses and friendly characters.
class Monster : public Entity, public Spawnable {
public:
    // clang-format off
    COMPONENT(Monster, Entity,
              m_Id, m_MonsterName, m_Class, m_UIEliteIndicator,
              m_EliteLevel, m_Quality, m_IdPortrait, m_ScaleLevelMax, m_Targetable,
              m_Aggresivity, m_CanAggro, m_StatsMultiplier, m_Waypoints, m_LifeTimeInSeconds, m_SpellsTemplates,
              moveProbability, moveDistance, followDistance, m_NavMeshObstacle, deathTime, respawn, m_RespawnTime)
    // clang-format on

    static std::vector<Ref<Monster>> s_SpawnedMonsterFromDB;

    // Settings of the template

    std::uint32_t m_Id = 0;
    GossipTextStructList m_MonsterName;
    eMonsterClasses m_Class = eMonsterClasses::Dummy;
    OptionalRef<UIEliteIndicator> m_UIEliteIndicator;

    // Synchronised state

    eEliteLevel m_EliteLevel = eEliteLevel::None;
    eQuality m_Quality = eQuality::Common;
    /// Looked up once, as it appears. -1 for none.
    std::int16_t m_IdPortrait = -1;
    std::uint8_t m_ScaleLevelMax = 0;
    bool m_Targetable = true;

    // The server's rules and state

    eAggresivity m_Aggresivity = eAggresivity::Agressive;
    bool m_CanAggro = true;
    StatsMultiplierMonster m_StatsMultiplier;
    WallClock::TimePoint m_TimeToDie = WallClock::TimePoint::min();
    std::int32_t m_LifeTimeInSeconds = -1;
    std::vector<SpellTemplateAndTrigger> m_SpellsTemplates;
    float moveProbability = 0.1f;
    float moveDistance = 3;
    float followDistance = 5;
    OptionalRef<NavMeshObstacle2D> m_NavMeshObstacle;
    float deathTime = 30;
    float m_DeathTimeEnd = 0;
    bool respawn = true;
    float m_RespawnTime = 10;
    float m_RespawnTimeEnd = 0;
    float m_HiddenTimer = 0;
    double m_CombatTimer = 0;
    Vec2 startPosition{};
    std::vector<Ref<Player>> m_ListInteractPlayers;
    std::int32_t lastSkill = kNoSkill;
    /// What its state machine has yet to act on.
    std::set<std::string_view> m_CmdEvents;

    BROADCAST_CALL(RpcOnBoolAnimationParameter, NullableString name, bool value);
    void OnRpcOnBoolAnimationParameter(const NullableString& name, bool value);

    /// Its round, unless that is switched off.
    Ref<Waypoints> GetWaypoints() const;
    void SetWaypoints(const Ref<Waypoints>& waypoints) { m_Waypoints = waypoints; }
    /// Its round in any case: one that is switched off shrinks to where it stands, and grows back once it is on.
    Ref<Waypoints> WaypointForSwitching();

    Key SpawnKey() const override { return {Kind::Monster, m_Id}; }
    bool IsMonster() const override { return true; }
    bool CanAttack(const Ref<Entity>&) const override { return true; }
    bool IsAlly(const Ref<Entity>& other) const override;
    bool CanBeTarget() const override { return m_Targetable; }
    bool CanBeSelected() const override { return true; }
    void InterruptSpell() override { m_CmdEvents.insert("InterruptSpell"); }
    void EnterInCombat() override { m_CmdEvents.insert("EnterInCombat"); }
    void OutOfCombat() override { m_CmdEvents.insert("OutOfCombat"); }
    std::uint8_t GetLevelScale(std::uint8_t levelRef) const override;
    void SetPortrait() override { TakePortrait(m_IdPortrait); }

    void OnStart() override;
    void OnLateUpdate() override;

private:
    void DeclareState(SyncLayout& layout) override;
    void OnStartClient() override;
    void UpdateClient() override {}

    void OnEliteLevelChanged(eEliteLevel level);
    void OnQualityChanged(eQuality quality);
    void UpdateEliteIcons() const;

    // The animator's driver (MonsterAnimation.cpp)

    void AnimateCast();
    void AnimateState();
    void AnimateTargeting();
    void AnimateMovement(bool stateChanged);
    void AnimateFacing();

    OptionalRef<Waypoints> m_Waypoints;

    // What the animator was last told. A parameter that the server sets by name keeps its value until these change.
    Vec2 m_CacheLastVelocity{};
    Vec2 m_CacheLastDirection{};
    EntityState m_CacheLastEntityState = EntityState::None;
    std::int32_t m_CacheLastCurrentSkill = kNoSkill;
    bool m_CacheLastTargetingAttackable = false;
    float m_CacheLastSpeed = 0;
};

}  // namespace ebrin
