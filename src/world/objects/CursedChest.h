#pragma once

#include "engine/scene/Component.h"

namespace ebrin {

class Dungeon;
class Monster;

/// Beside a monster in the shape of a chest: it blinks red while it is hurt, faster as its health falls.
class CursedChest : public Component {
public:
    COMPONENT(CursedChest, Component, m_Monster, timerMax, timerMin, m_SpawnTimer, m_SpawnPoint, m_MobIDs,
              m_MonsterNumber, m_Dungeon)

    Ref<Monster> m_Monster;
    // Seconds between two series of blinks: at full health, at none, and now.
    float timerMax = 2;
    float timerMin = 0.5f;
    float m_SpawnTimer = 1;

    // The guards that the server calls up
    std::vector<Ref<SceneObject>> m_SpawnPoint;
    std::vector<std::uint32_t> m_MobIDs;
    std::int32_t m_MonsterNumber = 0;
    OptionalRef<Dungeon> m_Dungeon;
    bool spawned = false;
    std::vector<Ref<Monster>> m_MonsterList;
    RoutineHandle m_Coroutine;

    void OnStart() override { StartRoutine(BlinkWhileHurt()); }
    void OnUpdate() override;

private:
    Routine BlinkWhileHurt();
};

}  // namespace ebrin
