/*
 * Registers the base quest part and its three kinds; each class needs a line of its own.
 */
#include "world/quests/scripts/QuestParts.h"

#include "engine/scene/Register.h"
#include "world/creatures/Monster.h"
#include "world/navigation/Waypoints.h"
#include "world/quests/scripts/MonsterWave.h"

namespace ebrin {

REGISTER_COMPONENT(CustomQuestPart);
REGISTER_COMPONENT(MonsterWavePart);
REGISTER_COMPONENT(QuestPartEscort);
REGISTER_COMPONENT(QuestPartTp);

}  // namespace ebrin
