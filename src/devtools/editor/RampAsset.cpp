/*
 * Registers the ramp description as an asset type of the engine.
 */
#include "devtools/editor/RampAsset.h"

#include "engine/scene/format/AssetType.h"

namespace ebrin {

REGISTER_ASSET(RampAsset);

}  // namespace ebrin
