#include "tests/support/TestSound.h"

#include "engine/core/Math.h"
#include "pack/sound/Synthesiser.h"

namespace ebrin {

AssetRef<AudioClip> MakeSilence(float seconds) {
    return std::make_shared<AudioClip>(
        pack::EncodeSound(std::vector<float>(static_cast<std::size_t>(RoundToInt(seconds * pack::kSampleRate)) * 2)));
}

}  // namespace ebrin
