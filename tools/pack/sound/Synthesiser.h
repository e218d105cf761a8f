#pragma once

#include <string>
#include <vector>

#include "pack/sound/Score.h"

namespace ebrin::pack {

constexpr int kSampleRate = 32000;

/// Left and right samples in turn. The same score always gives the same samples.
std::vector<float> Synthesise(const Score& score);

/// Those samples as a FLAC file.
std::string EncodeSound(const std::vector<float>& samples);

}  // namespace ebrin::pack
