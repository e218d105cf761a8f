/*
 * Registers the scripts of single quests and defines the one routine among them. The included
 * headers complete the types that the scripts' own header only declares.
 */
#include "world/quests/scripts/QuestScripts.h"

#include "engine/physics/Collider2D.h"
#include "engine/scene/Register.h"
#include "world/creatures/Monster.h"
#include "world/navigation/NavMeshAgent2D.h"
#include "world/navigation/Waypoints.h"
#include "world/objects/AreaTrigger.h"
#include "world/quests/QuestEscort.h"
#include "world/quests/scripts/MonsterWave.h"

namespace ebrin {

REGISTER_COMPONENT(AgatheSing);
REGISTER_COMPONENT(FinksRevenge);
REGISTER_COMPONENT(FlowersDiva);
REGISTER_COMPONENT(KidnappedANpc);
REGISTER_COMPONENT(SpawnOnCollide);
REGISTER_COMPONENT(EscortSpawnCollider);
REGISTER_COMPONENT(DailyQuestTrigger);

Routine FinksRevenge::CheckWoodenAndValidate() {
    constexpr float kSettleSeconds = 0.5f;
    // Suspends this routine alone, so the scene keeps running during the half second.
    co_await Seconds{kSettleSeconds};
}

}  // namespace ebrin
