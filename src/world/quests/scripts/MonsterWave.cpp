/*
 * Registers the wave component and destroys the monsters that a wave has spawned.
 */
#include "world/quests/scripts/MonsterWave.h"

#include "engine/net/Network.h"
#include "engine/scene/Register.h"
#include "world/creatures/Monster.h"

namespace ebrin {

REGISTER_COMPONENT(MonsterWave);

void MonsterWaves::ClearSpawnedMonsters(bool deleteAlly) {
    std::erase_if(m_SpawnedMonsters, [=](const Ref<Monster>& monster) {
        // The null test must come first, because the faction is read through the reference.
        if (!monster || (!deleteAlly && monster->m_Faction == ToUnderlying(eFaction::Ally))) return false;
        Network::Destroy(monster->Object());
        return true;
    });
}

}  // namespace ebrin
