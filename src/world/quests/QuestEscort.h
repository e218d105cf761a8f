/*
 * Holds the data that describes escort quests: areas, the escort itself and the attackers that it
 * meets. An escort owns its attackers by value in two lists, one driven by time and one by place,
 * and refers to scene objects through references that may be unset. The COMPONENT and FIELDS lists
 * name members by hand, so a new member must be added there to be part of them.
 */
#pragma once

#include "engine/scene/Component.h"
#include "foundation/records/Combat.h"
#include "foundation/records/ItemKinds.h"

// What map scenes say about their quests. Only a server acts on it.

namespace ebrin {

// Ties a place in the scene to an area id and to the id of the NPC that validates an escort.
class QuestAreaObjective : public Component {
public:
    COMPONENT(QuestAreaObjective, Component, m_AreaId, m_EscortValidationNpcId)

    std::uint16_t m_AreaId = 0;
    std::uint16_t m_EscortValidationNpcId = 0;
};

/// An attacker that appears some time into an escort.
struct TimeBasedSpawn {
    // This field and the next share a type but are separate values, so swapping them would still
    // compile.
    eEliteLevel m_SpawnOnDifficulty = eEliteLevel::None;
    eEliteLevel m_EliteLevel = eEliteLevel::None;
    std::uint32_t m_CreatureID = 0;
    std::uint8_t m_Level = 0;
    std::int32_t m_Agressivity = 0;
    std::int32_t m_BaseTarget = 0;
    float m_MoveDistance = 0;
    float m_FollowDistance = 0;
    float m_RadiusAggro = 0;
    float m_Time = 0;
    Vec2 m_SpawnCoords;
    // The reference may be unset, so test it before use; the coordinates above are a plain value.
    OptionalRef<SceneObject> m_TransformCoords;
    bool m_IsSpawnPositionManagedOut = false;
    eQuality m_Quality = eQuality::Poor;
    bool m_HasLoot = false;
    // Kept in the entry itself and listed in FIELDS, so a copy of the entry carries the flag
    // along.
    bool m_Spawned = false;
    FIELDS(TimeBasedSpawn, m_SpawnOnDifficulty, m_EliteLevel, m_CreatureID, m_Level, m_Agressivity, m_BaseTarget,
           m_MoveDistance, m_FollowDistance, m_RadiusAggro, m_Time, m_SpawnCoords, m_TransformCoords,
           m_IsSpawnPositionManagedOut, m_Quality, m_HasLoot, m_Spawned)
};

/// An attacker that appears when the escort reaches a place.
struct AreaBasedSpawn {
    OptionalRef<SceneObject> m_Creature;
    Vec2 m_Point;
    OptionalRef<SceneObject> m_SpawnArea;
    // Unsigned and whole, unlike the float distances of the timed attackers; subtracting from it
    // can wrap around.
    std::uint32_t m_SpawnDistRadiusFromTarget = 0;
    bool m_Spawned = false;
    FIELDS(AreaBasedSpawn, m_Creature, m_Point, m_SpawnArea, m_SpawnDistRadiusFromTarget, m_Spawned)
};

// One escort with its limits, its end point and both lists of attackers.
class QuestEscort : public Component {
public:
    COMPONENT(QuestEscort, Component, m_EscortAreaPrefab, m_QuestId, m_OveridValidation, m_TimerToDestroyNpc, m_ThisNPC,
              m_BaseNPC, m_EscortMaxAllowedTime, m_TimeBasedSpawms, m_AreaBasedSpawms, m_DistanceMaxAbandonQuest,
              m_FinishPoint)

    OptionalRef<SceneObject> m_EscortAreaPrefab;
    std::uint32_t m_QuestId = 0;
    bool m_OveridValidation = false;
    float m_TimerToDestroyNpc = 10;
    OptionalRef<SceneObject> m_ThisNPC;
    OptionalRef<SceneObject> m_BaseNPC;
    // A whole number, whereas the timer above is a float.
    std::int32_t m_EscortMaxAllowedTime = 120;
    // Entries are values, so work on them by reference: a flag set on a copy would be lost.
    std::vector<TimeBasedSpawn> m_TimeBasedSpawms;
    std::vector<AreaBasedSpawn> m_AreaBasedSpawms;
    float m_DistanceMaxAbandonQuest = 20;
    Vec2 m_FinishPoint;
};

}  // namespace ebrin
