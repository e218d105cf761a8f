/*
 * Describes quests as a chain of parts, each of which can point to the one that follows. The base
 * class holds the settings, progress flags, participants and callbacks that all parts share. Its
 * derived kinds add what a wave fight, an escort or a teleport needs.
 */
#pragma once

#include <functional>

#include "engine/scene/Component.h"

// Quests that are played out in a scene, as a chain of stages. Only a server acts on them.

namespace ebrin {

class Entity;
class Monster;
class MonsterWave;
class Player;
class Waypoints;

// Usable as a part by itself and as the base of the special kinds.
class CustomQuestPart : public Component {
public:
    COMPONENT(CustomQuestPart, Component, m_QuestId, m_DummyObjectiveId, m_AutoStart, m_RunningOnMonster,
              m_RefreshRateSec, m_MaxDistanceBeforeFail, m_NeedToRefresh, m_DestroyAtFinish, m_NextToStart,
              m_TotalParts)

    std::uint32_t m_QuestId = 0;
    // A list, so one part can be tied to several objectives, or to none when empty.
    std::vector<std::int32_t> m_DummyObjectiveId;
    bool m_AutoStart = false;
    bool m_RunningOnMonster = true;
    float m_RefreshRateSec = 1.5f;
    float m_MaxDistanceBeforeFail = 10;
    bool m_NeedToRefresh = true;
    bool m_DestroyAtFinish = true;
    // Links the chain; an unset reference means that no part follows.
    OptionalRef<CustomQuestPart> m_NextToStart;
    std::vector<Ref<CustomQuestPart>> m_TotalParts;

    // Working state begins here and is left out of COMPONENT, unlike the settings above.
    Ref<Monster> m_This;
    std::vector<Ref<Player>> m_PlayersOnQuestPart;
    std::vector<Ref<Entity>> m_SpawnedEntities;
    // Separate flags rather than one state value, so a change of state may have to update several
    // of them.
    bool m_HasStarted = false, m_IsRunning = false, m_IsFinished = false, m_IsFailed = false;
    bool m_PartWasFinished = false;
    std::int32_t m_ResetCounter = 0, m_FinishCounter = 0, m_StartedCounter = 0;
    RoutineHandle m_RefreshCoroutine;
    // Each callback is empty until set and must be tested before it is called.
    std::function<void()> m_OnStart, m_OnFinish, m_OnReset, m_CallbackOnRefresh;
};

// Runs a wave fight as one part of the chain; the fight itself is kept by the MonsterWave that it
// refers to.
class MonsterWavePart : public CustomQuestPart {
public:
    COMPONENT(MonsterWavePart, CustomQuestPart, m_Waves)

    OptionalRef<MonsterWave> m_Waves;
    RoutineHandle m_CheckResetCoroutine;
};

// An escort along waypoints, with a tolerance around its end point instead of an exact match.
class QuestPartEscort : public CustomQuestPart {
public:
    COMPONENT(QuestPartEscort, CustomQuestPart, m_ToleranceToEndPoint, m_Waypoints, m_InversePathOnStartup, m_BaseNpc,
              m_StartPoint, m_FinishPoint)

    float m_ToleranceToEndPoint = 2;
    OptionalRef<Waypoints> m_Waypoints;
    bool m_InversePathOnStartup = false;
    OptionalRef<Monster> m_BaseNpc;
    Vec2 m_StartPoint{};
    Vec2 m_FinishPoint{};
};

// Moves the quest to another place. The first group of members is settings; the second records one
// attempt, including the positions held before it.
class QuestPartTp : public CustomQuestPart {
public:
    COMPONENT(QuestPartTp, CustomQuestPart, m_TpTo, m_TpToTransform, m_TpToNearestRespanw, m_RetryRefreshRate,
              m_RetryNumber, m_ToleranceForPositionCheckTP, m_BoolAnimParamToSet, m_TimeForAnimation)

    Vec2 m_TpTo{};
    // May be unset; m_TpTo gives the target as plain coordinates.
    OptionalRef<SceneObject> m_TpToTransform;
    bool m_TpToNearestRespanw = false;
    float m_RetryRefreshRate = 1;
    std::int32_t m_RetryNumber = 5;
    float m_ToleranceForPositionCheckTP = 1.5f;
    std::string m_BoolAnimParamToSet;
    float m_TimeForAnimation = 0;

    Vec2 m_TpPoint{};
    Vec2 m_MonsterPositionBeforeTp{};
    // One list for all players, with no ids beside the positions, so the order of entries is all
    // that links them to players.
    std::vector<Vec2> m_PlayerPositionBeforeTp;
    bool m_TpSucceed = false;
    // Counts up from 0 and is separate from m_RetryNumber, the setting.
    std::int32_t m_NbRetry = 0;
    RoutineHandle m_AnimationCoroutine, m_CheckForTp, m_Teleport;
};

}  // namespace ebrin
