/*
 * Holds the state of the swamp's large dungeon, its small one and the creatures scripted for them.
 * Teleporters refer to the large dungeon's script, which owns the table of coordinates, while
 * Durocan refers to the small dungeon and keeps his own lists of spawned monsters. The small
 * dungeon builds on MiniDungeon and adds a state, with a separate value for behaviour tied to a
 * quest.
 */
#pragma once

#include <array>
#include <map>

#include "world/dungeons/Dungeons.h"

// The swamp's dungeons and those who live in them. Only a server acts on them.

namespace ebrin {

class QuestPartEscort;

enum class eDungeonState : std::uint8_t { Waiting, InProgress, QuestSpecificBehavior };

// The values are numbers with a meaning outside this enum, so they must not be renumbered or
// assumed to be consecutive.
enum class eQuestSpecificBehavior { None = -1, WarOfThugs = 393 };

struct RespawnZone {
    FIELDS(RespawnZone)
};

// A pair of positions, one for each direction of travel.
struct DungeonCoord {
    Vec2 m_PostionEnter{};
    Vec2 m_PostionExit{};
    FIELDS(DungeonCoord, m_PostionEnter, m_PostionExit)
};

class SwampDungeonScript : public AbstractDungeon {
public:
    // The array of coordinates has a fixed size of seven, so its valid indexes are 0 to 6; -1,
    // where the room and zone numbers start, is not one of them.
    COMPONENT(SwampDungeonScript, AbstractDungeon, m_CoordsTeleport, m_Boss, m_RespawnZones, m_GateAreatriggerID,
              m_BossLockingStonesSpawn)

    std::array<DungeonCoord, 7> m_CoordsTeleport;
    OptionalRef<Monster> m_Boss;
    std::vector<RespawnZone> m_RespawnZones;
    std::uint16_t m_GateAreatriggerID = 0;
    std::vector<Ref<SceneObject>> m_BossLockingStonesSpawn;

    std::int32_t m_Room1 = -1;
    std::int32_t m_Room2 = -1;
    bool m_FinalCombatStarted = true;
};

class SwampDungeonTeleporter : public Component {
public:
    COMPONENT(SwampDungeonTeleporter, Component, m_ZoneToGo, m_Enter, m_SwampDungeonScript)

    std::int32_t m_ZoneToGo = -1;
    bool m_Enter = false;
    OptionalRef<SwampDungeonScript> m_SwampDungeonScript;
};

class SwampMiniDungeon : public MiniDungeon {
public:
    COMPONENT(SwampMiniDungeon, MiniDungeon, m_State, m_SpecificQuestDungeonValidation, m_StartForSpecifiQuestId)

    eDungeonState m_State = eDungeonState::Waiting;
    bool m_SpecificQuestDungeonValidation = false;
    eQuestSpecificBehavior m_StartForSpecifiQuestId{};
    bool m_QuestSpecificBehaviorInit = false;
};

/// The bandits' chief, and the war of his three rivals.
class Durocan : public Component {
public:
    COMPONENT(Durocan, Component, m_MiniDungeon, m_MonstersToSpawn, m_MaxSpawnBandit, m_DurocanMonster, m_DurocanSpawn,
              m_PyronerSpawn, m_HydeSpawn, m_KittySpawn)

    OptionalRef<SwampMiniDungeon> m_MiniDungeon;
    std::vector<std::uint32_t> m_MonstersToSpawn;
    std::int32_t m_MaxSpawnBandit = 3;
    OptionalRef<Monster> m_DurocanMonster;
    // Each point can be missing on its own. The map below is sorted by key, so walking it gives
    // Hyde, Kitty, Pyroner, not the order in which they are written.
    OptionalRef<SceneObject> m_DurocanSpawn, m_PyronerSpawn, m_HydeSpawn, m_KittySpawn;

    /// Monster ids.
    std::map<std::string, std::uint32_t> m_ToSpawnWarOfThugs{{"Kitty", 5277}, {"Hyde", 5278}, {"Pyroner", 5279}};
    std::vector<Ref<Monster>> m_SpawnedMonsters;
    // Kept apart from the list above, so that either group can be counted or cleared without
    // touching the other.
    std::vector<Ref<Monster>> m_SpawnedMonstersWarOfThugs;
    bool m_IsInit = false;
    bool m_SpawningBandits = false;
    bool m_HasInitWarOfThugs = false;
    bool m_ObjectiveCompleteWarOfThugs = false;
};

class Calcifer : public Component {
public:
    COMPONENT(Calcifer, Component, m_Monster, m_Escort)

    OptionalRef<Monster> m_Monster;
    OptionalRef<QuestPartEscort> m_Escort;
};

}  // namespace ebrin
