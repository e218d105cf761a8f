/*
 * Makes stereo test sounds by filling a buffer of samples and encoding it.
 */
#include "tests/support/TestSound.h"

#include "engine/core/Math.h"
#include "pack/sound/Synthesiser.h"

namespace ebrin {

namespace {

std::vector<float> SamplesOf(float seconds) {
    // Rounds before doubling, so the count stays even for two channels. The samples start at 0,
    // which is silence.
    return std::vector<float>(static_cast<std::size_t>(RoundToInt(seconds * pack::kSampleRate)) * 2);
}

}  // namespace

AssetRef<AudioClip> MakeSilence(float seconds) {
    return std::make_shared<AudioClip>(pack::EncodeSound(SamplesOf(seconds)));
}

std::string RampFile(float seconds) {
    std::vector<float> samples = SamplesOf(seconds);
    // Climbs from -0.5 to just below 0.5: four samples would be -0.5, -0.25, 0 and 0.25.
    for (std::size_t at = 0; at < samples.size(); ++at) samples[at] = static_cast<float>(at) / samples.size() - 0.5f;
    return pack::EncodeSound(samples);
}

std::string NoiseFile(float seconds) {
    std::vector<float> samples = SamplesOf(seconds);
    std::uint32_t noise = 1;
    for (float& sample : samples) {
        // The fixed start and the wrap at 32 bits repeat the same noise on each run. The top 24
        // bits are then scaled to -0.5 up to just below 0.5.
        noise = noise * 1664525u + 1013904223u;
        sample = static_cast<float>(noise >> 8) / (1 << 24) - 0.5f;
    }
    return pack::EncodeSound(samples);
}

}  // namespace ebrin
