/*
 * Turns short scores into sound and checks the result by ear, so to speak: pitch is measured by
 * counting waves in the decoded samples. Faulty scores must fail with a message that names the
 * mistake.
 */
#include <gmock/gmock.h>

#include "engine/audio/AudioClip.h"
#include "pack/sound/Synthesiser.h"

namespace ebrin::pack {
namespace {

// Counts the upward crossings of zero in the first of two interleaved channels. The bound leaves
// room for the next frame, which each step also reads.
int CountCycles(const std::vector<std::int16_t>& stereo, float fromSecond, float toSecond) {
    int cycles = 0;
    for (auto frame = static_cast<std::size_t>(fromSecond * kSampleRate); frame + 1 < toSecond * kSampleRate; ++frame) {
        cycles += stereo[frame * 2] <= 0 && stereo[frame * 2 + 2] > 0;
    }
    return cycles;
}

TEST(Synthesiser, ALoopIsInTuneInTimeAndAlwaysTheSameFile) {
    // Four steps of half a second: A4 held for two, a rest, then Bb3, hence 2 seconds in all.
    const Score score = Score::Parse(
        "loop step=0.5\n"
        "voice lead Sine sustain=1 release=0.001\n"
        "lead A4 - | . Bb3\n");
    const std::string file = EncodeSound(Synthesise(score));
    EXPECT_EQ(file, EncodeSound(Synthesise(score)));

    const AudioClip clip(file);
    EXPECT_FLOAT_EQ(clip.Length(), 2);
    const auto samples = clip.DecodeSamples();
    EXPECT_NEAR(CountCycles(samples, 0, 1), 440, 2);
    // Starts at 1.1, after the release has died away, and ends before the next note at 1.5.
    EXPECT_EQ(CountCycles(samples, 1.1f, 1.4f), 0);
    // Bb3 is about 233 Hz and sounds for half a second, so some 116 cycles.
    EXPECT_NEAR(CountCycles(samples, 1.5f, 2), 233 / 2.0, 2);
}

TEST(Synthesiser, MistakesAreNamed) {
    const std::pair<const char*, const char*> cases[] = {
        {"voice a Sine\na H4", "line 2: unknown note 'H4'"},
        {"voice a Sine gain=nan", "line 1: value out of range"},
        {"voice a Sine loud=1", "unknown setting"},
        {"b C4", "unknown voice 'b'"},
        {"loop\nvoice a Sine\nvoice b Saw\na C4 - -\nb C4 -", "not filled by voice 'b'"},
        {"", "empty"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([text = text] { Score::Parse(text); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(message)));
    }
}

}  // namespace
}  // namespace ebrin::pack
