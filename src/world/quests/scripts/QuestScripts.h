/*
 * Holds the scripts of single quests as components: an escorted singer, flower pots, a captive,
 * ambushes and others. Most of them keep settings from the scene first and working state after it,
 * and only the settings are named in COMPONENT. Small structs pair an id or a position with an
 * objective, so that a list can cover several of them. The scripts do not refer to one another,
 * but some share types such as Monster and Waypoints.
 */
#pragma once

#include <chrono>

#include "engine/scene/Component.h"
#include "foundation/records/Combat.h"

// The scripts of single quests, as their scenes hold them. Only a server acts on them.

namespace ebrin {

class AreaTrigger;
class Collider2D;
class Monster;
class MonsterWave;
class NavMeshAgent2D;
class Player;
class QuestEscort;
class Waypoints;

// The singer starts in the first phase; Wait comes last in the list but is not the initial value.
enum class ePamSingPhase { GoToSingPlace, SingAndAttacked, GoBackToVillage, Wait };

/// A singer who is escorted to her stage, defended there, and brought home.
class AgatheSing : public Component {
public:
    COMPONENT(AgatheSing, Component, m_QuestId, m_Waypoints, m_MaxDistance, m_MonsterWave, m_PamMonster, m_BaseNpc,
              m_GoToSingFinishPoint, m_GoBackToVillageFinishPoint)

    // A server's escorts answer to these. This one takes all that it needs from its scene.
    Ref<Player> GetPlayer() const { return nullptr; }
    // Returns 0 whatever m_QuestId holds, so code that needs the quest must read the field.
    std::uint32_t GetQuestId() const { return 0; }
    Ref<Monster> GetBaseNpc() const { return nullptr; }
    // This and the other setters drop their argument; the fields below keep their values.
    void SetPlayer(const Ref<Player>&) {}
    void SetPlayers(const std::vector<Ref<Player>>&) {}
    void SetQuestId(std::uint32_t) {}
    void SetBaseNpc(const Ref<Monster>&) {}

    std::uint32_t m_QuestId = 0;
    OptionalRef<Waypoints> m_Waypoints;
    float m_MaxDistance = 0;
    OptionalRef<MonsterWave> m_MonsterWave;
    OptionalRef<Monster> m_PamMonster;
    OptionalRef<Monster> m_BaseNpc;
    // Each walk has an end point of its own, one for the way to the stage and one for the way
    // home.
    Vec2 m_GoToSingFinishPoint{};
    Vec2 m_GoBackToVillageFinishPoint{};

    std::vector<Ref<Player>> m_PlayersOnQuest;
    ePamSingPhase m_CurrentPhase = ePamSingPhase::GoToSingPlace;
    // The two later phases each have an init flag, so that their set-up can be told apart from
    // their running.
    bool m_Start = false, m_Started = false, m_Paused = false, m_Phase2Init = false, m_Phase3Init = false;
};

// Starts its check by itself as soon as the component starts.
class FinksRevenge : public Component {
public:
    COMPONENT(FinksRevenge, Component, m_WoodenGuardId, m_DummyObjectiveId, m_QuestId, m_DetectionRadius)

    std::uint32_t m_WoodenGuardId = 50;
    std::int32_t m_DummyObjectiveId = 1;
    // A default only; the member is named in COMPONENT, so it is part of the component's settings
    // like the others.
    std::uint32_t m_QuestId = 328;
    float m_DetectionRadius = 10;

    // The routine's handle is not kept, so nothing in this class can stop it early.
    void OnStart() override { StartRoutine(CheckWoodenAndValidate()); }

private:
    /// A server looks for the wooden guard once the scene has settled.
    Routine CheckWoodenAndValidate();
};

// One flower pot, with its own done flag and its own objective.
struct FlowerPotPositions {
    Vec2 m_Position{};
    bool m_IsDone = false;
    std::int32_t m_DummyObjectiveId = 0;
    FIELDS(FlowerPotPositions, m_Position, m_IsDone, m_DummyObjectiveId)
};

// The tolerance is one value for all positions, while completion is kept for each position.
class FlowersDiva : public Component {
public:
    COMPONENT(FlowersDiva, Component, m_Tolerance, m_QuestId, m_AreaTrigger, m_Positions)

    std::uint32_t m_Tolerance = 15;
    std::uint32_t m_QuestId = 0;
    OptionalRef<AreaTrigger> m_AreaTrigger;
    std::vector<FlowerPotPositions> m_Positions;
};

// Maps a captive's id to the objective that it counts for.
struct CaptiveToObjective {
    std::uint32_t m_CaptiveId = 0;
    std::int32_t m_DummyObjectiveId = 0;
    FIELDS(CaptiveToObjective, m_CaptiveId, m_DummyObjectiveId)
};

/// A captive who follows a player home.
class KidnappedANpc : public Component {
public:
    COMPONENT(KidnappedANpc, Component, m_Agent, m_MaxDistancePlayer, m_PlayerQuestValidationRadius,
              m_PointEscortValidationRadius, m_QuestId, m_DummyObjectiveId, m_ValidationPoint, m_SpawnPosition)

    OptionalRef<NavMeshAgent2D> m_Agent;
    float m_MaxDistancePlayer = 0;
    float m_PlayerQuestValidationRadius = 0;
    float m_PointEscortValidationRadius = 0;
    // Signed here, while the other scripts in this header keep quest ids unsigned; mind the
    // conversion when comparing them.
    std::int32_t m_QuestId = 0;
    std::int32_t m_DummyObjectiveId = 0;
    Vec2 m_ValidationPoint{};
    Vec2 m_SpawnPosition{};

    // Null until a player is being followed.
    Ref<Player> m_TargetToFollow;
    // Keeps hold of the following routine, so that it can be reached after it has started.
    RoutineHandle m_FollowCoroutine;
    bool m_HasStarted = false;
};

// One monster of an ambush and the scene object that marks its place, which may be unset.
struct MonsterIdToSpawnPosition {
    std::int32_t m_MonsterId = 0;
    OptionalRef<SceneObject> m_Transform;
    eEliteLevel m_EliteLevel = eEliteLevel::None;
    FIELDS(MonsterIdToSpawnPosition, m_MonsterId, m_Transform, m_EliteLevel)
};

/// An ambush.
class SpawnOnCollide : public Component {
public:
    COMPONENT(SpawnOnCollide, Component, m_PlayerMaxDistance, m_QuestId, l_MonsterIdToSpawnPosition)

    float m_PlayerMaxDistance = 8;
    std::uint32_t m_QuestId = 0;
    // COMPONENT names this member by the same spelling, so both must change together.
    std::vector<MonsterIdToSpawnPosition> l_MonsterIdToSpawnPosition;

    std::vector<Ref<Monster>> m_SpawnedEntities;
    // A single player, even if several enter the ambush.
    Ref<Player> m_FocusPlayer;
    bool m_HasStarted = false;
};

// Links a collider to an escort; both references may be unset and need a test.
class EscortSpawnCollider : public Component {
public:
    COMPONENT(EscortSpawnCollider, Component, m_Collider, m_QuestEscort)

    OptionalRef<Collider2D> m_Collider;
    OptionalRef<QuestEscort> m_QuestEscort;
};

/// Renews the daily quests at midnight.
class DailyQuestTrigger : public Component {
public:
    // Names no members, because both fields below are working state.
    COMPONENT(DailyQuestTrigger, Component)

    std::chrono::seconds m_TimeSpanToMidnight{};
    // A float holds whole seconds exactly up to 16,777,216, well above the 86,400 of a day.
    float m_TotalSeconds = 0;
};

}  // namespace ebrin
