/*
 * Registers the dungeon types, including the abstract base, and has no behaviour of its own.
 */
#include "world/dungeons/Dungeons.h"

#include "engine/physics/Collider2D.h"
#include "engine/scene/Register.h"
#include "world/dungeons/DungeonManager.h"

namespace ebrin {

REGISTER_COMPONENT(AbstractDungeon);
REGISTER_COMPONENT(Dungeon);
REGISTER_COMPONENT(MiniDungeon);
REGISTER_COMPONENT(CrystalMiniDungeon);

}  // namespace ebrin
