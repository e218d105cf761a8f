#pragma once

#include "engine/audio/AudioClip.h"

namespace ebrin {

/// A silent clip of that length.
AssetRef<AudioClip> MakeSilence(float seconds);

/// The file of a stereo clip of that length whose samples are all different.
std::string RampFile(float seconds);

/// The file of a stereo clip of that length that hardly compresses, so that it is long.
std::string NoiseFile(float seconds);

}  // namespace ebrin
