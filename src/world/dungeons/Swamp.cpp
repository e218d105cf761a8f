#include "world/dungeons/Swamp.h"

#include "engine/scene/Register.h"
#include "world/creatures/Monster.h"
#include "world/quests/scripts/QuestParts.h"

namespace ebrin {

REGISTER_COMPONENT(SwampDungeonScript);
REGISTER_COMPONENT(SwampDungeonTeleporter);
REGISTER_COMPONENT(SwampMiniDungeon);
REGISTER_COMPONENT(Durocan);
REGISTER_COMPONENT(Calcifer);

}  // namespace ebrin
