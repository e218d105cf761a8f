/*
 * Describes waves of monsters for a quest and keeps the state of a running fight. The component
 * owns its waves by value, and each wave records the monsters spawned for it. Monsters are added
 * as they appear and later destroyed together, with allies spared on request.
 */
#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "foundation/records/Combat.h"

namespace ebrin {

class Monster;
class Player;

enum class eMonsterWaveMode { Auto, Manual };

enum class eEscortTargetType { Npc, Player, IsAlly };

// A recipe for one monster, not a live one; the live ones are kept in MonsterWaves.
struct MonsterForWave {
    std::int32_t m_MonsterId = 0;
    std::int32_t m_Level = 0;
    eEliteLevel m_Elite = eEliteLevel::None;
    eEscortTargetType m_Target = eEscortTargetType::Npc;
    FIELDS(MonsterForWave, m_MonsterId, m_Level, m_Elite, m_Target)
};

/// One wave, and those of its monsters that a server has spawned.
struct MonsterWaves {
    std::vector<MonsterForWave> m_Monsters;
    std::int32_t m_DummyObjectiveId = 0;
    FIELDS(MonsterWaves, m_Monsters, m_DummyObjectiveId)

    std::vector<Ref<Monster>> m_SpawnedMonsters;

    // Only forgets the monsters and destroys none. Call ClearSpawnedMonsters first if they should
    // vanish.
    void Init() { m_SpawnedMonsters.clear(); }
    // Refers to the live list, so adding or clearing monsters invalidates iterators taken from it.
    const std::vector<Ref<Monster>>& GetSpawnedMonsters() const { return m_SpawnedMonsters; }
    // Neither null nor repeated references are filtered out here.
    void AddSpawnMonster(const Ref<Monster>& monster) { m_SpawnedMonsters.push_back(monster); }
    /// Destroys them for everybody. Those that are spared, or gone already, stay in the list.
    void ClearSpawnedMonsters(bool deleteAlly);
};

/// Waves of attackers in a quest, which a server sends.
class MonsterWave : public Component {
public:
    COMPONENT(MonsterWave, Component, m_Waves, m_Mode, m_QuestId, m_Angle, m_SpawnRadius, m_DetectionRadius,
              m_MaxDistance, m_IsRunningOnAMonster, m_HealthManaBar, m_XBarPosition, m_YBarPosition)

    std::vector<MonsterWaves> m_Waves;
    // Auto unless the scene's data says otherwise.
    eMonsterWaveMode m_Mode = eMonsterWaveMode::Auto;
    std::uint32_t m_QuestId = 0;
    float m_Angle = 360;
    float m_SpawnRadius = 0;
    float m_DetectionRadius = 10;
    float m_MaxDistance = 15;
    bool m_IsRunningOnAMonster = true;
    OptionalRef<SceneObject> m_HealthManaBar;
    float m_XBarPosition = 0;
    float m_YBarPosition = 0;

    // From here on the members are working state and are not named in COMPONENT.
    Ref<Monster> m_This;
    std::vector<Ref<Player>> m_QuestPlayers;
    std::vector<Ref<Monster>> m_PotentialNpcToAggro;
    // These flags are independent; setting one does not change another, so the code that moves the
    // fight on must keep them consistent.
    bool m_NextWaveCanStart = false, m_HasStarted = false, m_IsFinished = false, m_SendWave = false;
    std::int32_t m_CurrentWave = 0, m_ResetCounter = 0, m_FinishCounter = 0;
    // Empty until assigned, and calling an empty std::function throws, so test it first.
    std::function<void()> OnFinish;
};

}  // namespace ebrin
