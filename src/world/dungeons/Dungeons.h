/*
 * Describes dungeons as data: a common base, a large dungeon with rooms and bosses, and a single
 * arena with its crystal variant. DungeonManager refers to the common base, so it can hold either
 * kind, while each kind refers back to its manager. In each class the members named in COMPONENT
 * come first; those after them are left out of that list and begin at their initialisers.
 */
#pragma once

#include <set>

#include "engine/scene/Component.h"

// What the scenes of dungeons hold for their servers. The client does nothing with any of it.

namespace ebrin {

// Named only, because the members below hold them through references. DungeonManager.h does the
// same for AbstractDungeon, which keeps the two headers from including each other.
class Collider2D;
class DungeonManager;
class Entity;
class Monster;

enum class eDungeonPathType { Normal, Tp };

// Has no fields, so a list of these tells nothing beyond its length.
struct MiniDungeonMonsterMode {
    FIELDS(MiniDungeonMonsterMode)
};

struct SpawnMonstersAttributes {
    FIELDS(SpawnMonstersAttributes)
};

class AbstractDungeon : public Component {
public:
    COMPONENT(AbstractDungeon, Component)

protected:
    // Protected, so that only a derived dungeon can be constructed.
    AbstractDungeon() = default;
};

/// Rooms and bosses between two gates.
class Dungeon : public AbstractDungeon {
public:
    COMPONENT(Dungeon, AbstractDungeon, m_DungeonManager, m_MonsterMaxHealthCoeff, m_GateAreatriggerID,
              m_TotalPossibleMiniBoss, m_EntryPosition, m_MiniBossIds, m_BossesID, m_ObstacleEntryPosition,
              m_ObstacleExitPosition, m_TpPoint, m_TpBackPoint, m_PrefabGateEntry, m_PrefabGateExit, m_PathType,
              m_ScaleLevelMax)

    OptionalRef<DungeonManager> m_DungeonManager;
    float m_MonsterMaxHealthCoeff = 1;
    // The field of the same name in SwampDungeonScript starts at 0 instead, so do not rely on a
    // common default.
    std::uint16_t m_GateAreatriggerID = 25;
    std::int32_t m_TotalPossibleMiniBoss = -1;
    OptionalRef<SceneObject> m_EntryPosition;
    std::vector<std::uint32_t> m_MiniBossIds;
    // Signed, unlike the mini-boss ids above; mind the conversion when comparing the two.
    std::vector<std::int32_t> m_BossesID;
    OptionalRef<SceneObject> m_ObstacleEntryPosition, m_ObstacleExitPosition;
    OptionalRef<SceneObject> m_TpPoint, m_TpBackPoint;
    OptionalRef<SceneObject> m_PrefabGateEntry, m_PrefabGateExit;
    eDungeonPathType m_PathType = eDungeonPathType::Normal;
    std::uint8_t m_ScaleLevelMax = 0;

    std::vector<Ref<Monster>> m_MiniBoss;
    /// The scripts that are an IDungeonBoss.
    std::vector<Ref<Component>> m_Bosses;
    bool m_IsInit = false;
    bool m_GateAreSpawned = false;
    std::uint16_t m_TotalBossKilled = 0;
};

/// A single arena, which fills with monsters once a player steps in.
class MiniDungeon : public AbstractDungeon {
public:
    COMPONENT(MiniDungeon, AbstractDungeon, m_MapID, m_EntryPoint, m_MaxCreatures, m_TriggerCombatCollider,
              m_DungeonMonsterMode, m_MonsterRandomSpawns, m_SpawnMonstersAttributes, m_DungeonManager,
              m_MonsterIDPanel, m_PositionMonsterPanel, m_ScaleLevelMax)

    std::int32_t m_MapID = 0;
    Vec2 m_EntryPoint{};
    // One byte, so 255 is the ceiling; a larger number would wrap.
    std::uint8_t m_MaxCreatures = 20;
    OptionalRef<Collider2D> m_TriggerCombatCollider;
    std::vector<MiniDungeonMonsterMode> m_DungeonMonsterMode;
    std::vector<Ref<SceneObject>> m_MonsterRandomSpawns;
    std::vector<SpawnMonstersAttributes> m_SpawnMonstersAttributes;
    OptionalRef<DungeonManager> m_DungeonManager;
    std::uint16_t m_MonsterIDPanel = 0;
    Vec2 m_PositionMonsterPanel{};
    std::uint8_t m_ScaleLevelMax = 0;

    MiniDungeonMonsterMode m_ActualDungeonMonsterMode;
    // A set ordered by instance id: a player who is inserted twice is still held once.
    std::set<Ref<Entity>, ByInstanceId> m_PlayerInTriggerCombat;
    std::vector<Ref<Monster>> m_SpawnedMonsterList;
    bool m_ObjectiveDone = false;

protected:
    MiniDungeon() = default;
};

class CrystalMiniDungeon : public MiniDungeon {
public:
    COMPONENT(CrystalMiniDungeon, MiniDungeon, m_State)

    std::uint8_t m_State = 0;
};

}  // namespace ebrin
