/*
 * Registers the set of sounds as an asset type.
 */
#include "appearance/audio/ScriptableAudioAnim.h"

#include "engine/audio/AudioClip.h"
#include "engine/scene/format/AssetType.h"

namespace ebrin {

REGISTER_ASSET(ScriptableAudioAnim);

}  // namespace ebrin
