#include "engine/scene/format/AssetType.h"

// What the authoring tools leave in content beside the textures and palettes that they build. The client only has to
// know the names.

namespace ebrin {

struct CompessedPlayerTextureIntoAsset : Asset {
    FIELDS(CompessedPlayerTextureIntoAsset)
};

struct CompressedSwapColorsIntoAsset : Asset {
    FIELDS(CompressedSwapColorsIntoAsset)
};

REGISTER_ASSET(CompessedPlayerTextureIntoAsset);
REGISTER_ASSET(CompressedSwapColorsIntoAsset);

}  // namespace ebrin
