#pragma once

#include "engine/audio/AudioClip.h"

namespace ebrin {

/// A silent clip of that length.
AssetRef<AudioClip> MakeSilence(float seconds);

}  // namespace ebrin
