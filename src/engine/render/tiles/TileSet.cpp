/*
 * Registers TileSet as an asset type through the REGISTER_ASSET macro.
 */
#include "engine/render/tiles/TileSet.h"

#include "engine/render/Sprite.h"
#include "engine/scene/format/AssetType.h"

namespace ebrin {

REGISTER_ASSET(TileSet);

}  // namespace ebrin
