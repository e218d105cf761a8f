/*
 * Registers the swamp's components, and includes the headers of types that the swamp's own header
 * merely names, such as the escort quest part.
 */
#include "world/dungeons/Swamp.h"

#include "engine/physics/Collider2D.h"
#include "engine/scene/Register.h"
#include "world/creatures/Monster.h"
#include "world/dungeons/DungeonManager.h"
#include "world/quests/scripts/QuestParts.h"

namespace ebrin {

REGISTER_COMPONENT(SwampDungeonScript);
REGISTER_COMPONENT(SwampDungeonTeleporter);
REGISTER_COMPONENT(SwampMiniDungeon);
REGISTER_COMPONENT(Durocan);
REGISTER_COMPONENT(Calcifer);

}  // namespace ebrin
