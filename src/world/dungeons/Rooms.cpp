/*
 * Registers the parts of a dungeon's scene and has no behaviour of its own.
 */
#include "world/dungeons/Rooms.h"

#include "engine/physics/Collider2D.h"
#include "engine/scene/Register.h"
#include "world/dungeons/Dungeons.h"

namespace ebrin {

REGISTER_COMPONENT(DungeonRoom);
REGISTER_COMPONENT(DungeonTeleporter);
REGISTER_COMPONENT(RoomEvent);

}  // namespace ebrin
