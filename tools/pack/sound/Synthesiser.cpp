/*
 * Renders a score to stereo samples, left and right in turn, and encodes samples as FLAC. The
 * notes of all voices are added into one mix, which grows past the score's length to hold what
 * still rings. Reverb is added to that mix; a loop then folds the excess back onto its beginning,
 * while other sounds lose their silent end. The level is set once everything has been added.
 */
#include "pack/sound/Synthesiser.h"

#include <cstdio>
#include <map>
#include <memory>
#include <numbers>
#include <random>
#include <stdexcept>
#include <utility>

#include <sndfile.h>
#include <unistd.h>

#include "engine/core/Math.h"

namespace ebrin::pack {
namespace {

using Samples = std::vector<float>;

constexpr int kChannels = 2;
constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr float kVibratoHertz = 5.2f;
constexpr float kVibratoOnsetSeconds = 0.35f;
constexpr float kReverbTailSeconds = 2;
constexpr float kAudibleLevel = 1e-3f;

std::size_t ToFrames(float seconds) {
    return RoundToInt<std::size_t>(seconds * kSampleRate);
}

// Gives a value from -1 to 1 for a position counted in turns, of which only the fraction matters.
// The triangle runs from -1 at 0 to 1 at 0.5 and back. Noise ignores the position and draws a new
// number at each call.
float Oscillate(Wave wave, float turns, std::minstd_rand& noise) {
    const float phase = turns - std::floor(turns);
    switch (wave) {
        case Wave::Sine: return std::sin(kTurn * phase);
        case Wave::Triangle: return 1 - 4 * std::abs(phase - 0.5f);
        case Wave::Square: return phase < 0.5f ? 1 : -1;
        case Wave::Saw: return 2 * phase - 1;
        case Wave::Noise: break;
    }
    return 2 * static_cast<float>(noise()) / static_cast<float>(noise.max()) - 1;
}

Samples PlayNote(const Voice& voice, int pitch, float heldSeconds) {
    Samples samples(ToFrames(heldSeconds + voice.m_Release));
    // Seeding with the pitch makes a note sound the same each time it is rendered.
    std::minstd_rand noise(pitch);
    double turns = 0;
    float filtered[2] = {};
    for (std::size_t frame = 0; frame < samples.size(); ++frame) {
        const float time = static_cast<float>(frame) / kSampleRate;
        const float vibrato = std::sin(kTurn * kVibratoHertz * time) * Clamp01(time / kVibratoOnsetSeconds);
        const float semitones = pitch - 69 + voice.m_Slide * time + voice.m_Vibrato * vibrato;
        // Pitch 69 gives 440 Hz, and 12 semitones double it. Half a turn per frame is the highest
        // frequency that the sample rate can carry.
        const float turnsPerFrame = std::min(440 * std::exp2(semitones / 12) / kSampleRate, 0.5f);
        // Adding up the turns keeps the wave continuous while slide and vibrato change the
        // frequency. A double keeps the sum exact enough over a long note.
        turns += turnsPerFrame;

        // Falls from 1 towards the sustain level. With a sustain of 0.5 it is at about 0.68 after
        // m_Decay seconds.
        const float decay = voice.m_Sustain + (1 - voice.m_Sustain) * std::exp(-time / voice.m_Decay);
        const double shine = voice.m_Shine * decay * std::sin(kTurn * voice.m_Ratio * turns) / kTurn;
        float sample = Oscillate(voice.m_Wave, static_cast<float>(turns - std::floor(turns) + shine), noise);
        if (voice.m_Cutoff > 0) {
            const float follow = 1 - std::exp(-kTurn * voice.m_Cutoff * turnsPerFrame);
            // Two low-pass stages in a row, the result of the first feeding the second. The rate
            // follows the note's current frequency, which makes the cut-off relative to it.
            for (float& stage : filtered) sample = stage += (sample - stage) * follow;
        }
        // Stays 1 while the note is held, as the negative time is clamped, then falls to 0 over
        // the release. Squaring it makes the end softer.
        const float release = 1 - Clamp01((time - heldSeconds) / voice.m_Release);
        samples[frame] = sample * Clamp01(time / voice.m_Attack) * decay * release * release;
    }
    return samples;
}

void MixVoice(const Score& score, const Voice& voice, Samples& mix) {
    // The squares of the two gains add up to the same value for any pan, so a voice keeps its
    // power as it moves. In the middle both are m_Gain; at 1 they are 0 and 1.41 times m_Gain.
    const float left = voice.m_Gain * std::sqrt(1 - voice.m_Pan);
    const float right = voice.m_Gain * std::sqrt(1 + voice.m_Pan);
    // Notes of equal pitch and length are rendered once and mixed in wherever they occur.
    std::map<std::pair<int, int>, Samples> played;
    // In a loop of 16 steps a voice of 4 is played from 0, 4, 8 and 12. Parse makes sure that the
    // rounds fit and that a voice has steps, without which this would not end.
    for (int first = 0; first < (score.m_Loops ? score.Steps() : 1); first += voice.m_Steps) {
        for (const Note& note : voice.m_Notes) {
            Samples& sound = played[{note.m_Pitch, note.m_Length}];
            if (sound.empty()) sound = PlayNote(voice, note.m_Pitch, note.m_Length * score.m_StepSeconds);

            const std::size_t start = ToFrames((first + note.m_Start) * score.m_StepSeconds);
            mix.resize(std::max(mix.size(), (start + sound.size()) * kChannels));
            // Taken after the resize, which may move the samples.
            float* out = &mix[start * kChannels];
            for (float sample : std::as_const(sound)) {
                *out++ += sample * left;
                *out++ += sample * right;
            }
        }
    }
}

/// Four damped echoes feeding each other. The delays are odd numbers of samples, so each echo changes sides.
void AddReverb(Samples& mix, float amount) {
    constexpr int kLines = 4;
    constexpr std::size_t kDelays[kLines] = {2687, 3571, 4423, 5413};
    constexpr float kFeedback = 0.74f;
    constexpr float kBrightness = 0.45f;

    // Leaves room for the echoes that follow the last note.
    mix.resize(mix.size() + ToFrames(kReverbTailSeconds) * kChannels);
    float lines[kLines][kDelays[kLines - 1]] = {};
    float damped[kLines][kChannels] = {};
    std::size_t index = 0;
    for (float& sample : mix) {
        const std::size_t side = index % kChannels;
        float sum = 0;
        for (int line = 0; line < kLines; ++line) {
            // The slot holds what was written one delay ago, so it has to be read before the loop
            // below overwrites it. The sum takes in the damped value, which loses some treble on
            // each pass.
            sum += damped[line][side] += (lines[line][index % kDelays[line]] - damped[line][side]) * kBrightness;
        }
        for (int line = 0; line < kLines; ++line) {
            // Taking half the sum from each of the four lines spreads the echoes among them
            // without adding energy, so a feedback below 1 lets them die away.
            lines[line][index % kDelays[line]] = sample + (damped[line][side] - sum * 2 / kLines) * kFeedback;
        }
        sample += sum / kLines * amount;
        ++index;
    }
}

void WrapTail(Samples& mix, std::size_t length) {
    // The remainder also handles a tail longer than the loop: with a length of 8, sample 19 is
    // added to sample 3. The length is even, so left stays left.
    for (std::size_t i = length; i < mix.size(); ++i) mix[i % length] += mix[i];
    mix.resize(length);
}

// Removes whole frames, left and right together, and leaves at least one.
void TrimSilence(Samples& mix) {
    while (mix.size() > kChannels && std::abs(mix.back()) + std::abs(mix[mix.size() - 2]) < kAudibleLevel) {
        mix.resize(mix.size() - kChannels);
    }
}

void Normalise(Samples& mix, float peak) {
    // Starting above 0 avoids a division by zero for silence, and limits how far a very faint
    // sound is raised.
    float loudest = kAudibleLevel;
    for (float sample : mix) loudest = std::max(loudest, std::abs(sample));
    for (float& sample : mix) sample *= peak / loudest;
}

}  // namespace

Samples Synthesise(const Score& score) {
    const std::size_t length = ToFrames(score.Steps() * score.m_StepSeconds) * kChannels;
    Samples mix(length);
    for (const Voice& voice : score.m_Voices) MixVoice(score, voice, mix);
    if (score.m_Reverb > 0) AddReverb(mix, score.m_Reverb);
    if (score.m_Loops) WrapTail(mix, length);
    // Folding the tail adds samples together and can raise the peak, so the level is set after it.
    // Trimming follows, because its threshold is meant for the final level; a loop is not trimmed,
    // as it has to keep its exact length.
    Normalise(mix, score.m_Peak);
    if (!score.m_Loops) TrimSilence(mix);
    return mix;
}

std::string EncodeSound(const Samples& samples) {
    // The temporary file disappears when it is closed, which happens on every way out of here,
    // errors included.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> scratch(std::tmpfile(), std::fclose);
    if (!scratch) throw std::runtime_error("no temporary file for a sound");
    const int descriptor = fileno(scratch.get());

    SF_INFO format{.samplerate = kSampleRate, .channels = kChannels, .format = SF_FORMAT_FLAC | SF_FORMAT_PCM_16};
    // SF_FALSE leaves the descriptor open when the encoder is closed, so the bytes can be read
    // back from it.
    SNDFILE* file = sf_open_fd(descriptor, SFM_WRITE, &format, SF_FALSE);
    if (!file) throw std::runtime_error(sf_strerror(nullptr));
    const bool written = sf_write_float(file, samples.data(), std::ssize(samples)) == std::ssize(samples);
    // The encoder is closed even after a failed write, and before reading, since closing it writes
    // out what is still pending.
    if (sf_close(file) != 0 || !written) throw std::runtime_error("the sound could not be encoded");

    // The offset of the file's end is the size of the encoded sound. pread then reads from the
    // start, whatever the current position.
    std::string bytes(lseek(descriptor, 0, SEEK_END), '\0');
    if (pread(descriptor, bytes.data(), bytes.size(), 0) != std::ssize(bytes)) {
        throw std::runtime_error("the sound could not be read back");
    }
    return bytes;
}

}  // namespace ebrin::pack
