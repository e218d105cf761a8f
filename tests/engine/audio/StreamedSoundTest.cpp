/*
 * Mixes the same looped clip once through the streaming player and once from a single buffer, and
 * requires the two outputs to be equal sample for sample. The mixing runs on an OpenAL loopback
 * device, which renders when asked and not in real time, so 30 s of sound depend on no hardware or
 * timing.
 */
#include <optional>
#include <vector>

#include <AL/alext.h>
#include <gmock/gmock.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/backend/StreamedSound.h"
#include "engine/content/BundleArchive.h"
#include "engine/content/Content.h"
#include "tests/support/TestSound.h"

namespace ebrin {
namespace {

constexpr int kRate = 32000;
// 1000 frames at 32000 a second are 1/32 s between two calls of TopUp.
constexpr int kFramesAFrame = 1000;

/// What a device mixes of the clip looped from `seconds` on, rendered in steps of a game's frame.
std::vector<float> Mixed(const AudioClip& clip, bool isStreamed, float seconds, float forSeconds) {
    // Loopback functions belong to an extension, so they are looked up by name at run time.
    const auto open =
        reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    const auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    ALCdevice* const device = open(nullptr);
    const ALCint attributes[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, kRate, 0};
    ALCcontext* const context = alcCreateContext(device, attributes);
    alcMakeContextCurrent(context);
    ALuint source = 0;
    ALuint whole = 0;
    alGenSources(1, &source);
    std::optional<StreamedSound> stream;
    if (isStreamed) {
        stream.emplace(clip, source, true).PlayFrom(seconds);
    } else {
        const std::vector<std::int16_t> samples = clip.DecodeSamples();
        alGenBuffers(1, &whole);
        alBufferData(whole, AL_FORMAT_STEREO16, samples.data(), static_cast<ALsizei>(samples.size() * 2), kRate);
        alSourcei(source, AL_BUFFER, static_cast<ALint>(whole));
        alSourcei(source, AL_LOOPING, AL_TRUE);
        alSourcef(source, AL_SEC_OFFSET, seconds);
        alSourcePlay(source);
    }
    // Two floats a frame for stereo. The duration has to be a whole number of steps, as 30 s are
    // with 960 steps, because each render call writes a full step.
    std::vector<float> mixed(static_cast<std::size_t>(forSeconds * kRate) * 2);
    for (std::size_t at = 0; at < mixed.size(); at += std::size_t{2} * kFramesAFrame) {
        render(device, &mixed[at], kFramesAFrame);
        if (stream) stream->TopUp();
    }
    // The source goes before the buffers, since OpenAL refuses to delete a buffer that a source
    // still uses. After a streamed run `whole` is 0, which is ignored.
    alDeleteSources(1, &source);
    stream.reset();
    alDeleteBuffers(1, &whole);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
    return mixed;
}

// Through a loop's seam twice, and from places between frames, from a file held in memory and from a bundle's entry,
// which is read as it plays.
TEST(StreamedSound, IsMixedAsTheClipHeldWholeIs) {
    // At 12 s the clip has to be long enough to be streamed, as IsFor confirms below.
    const std::string file = RampFile(12);
    const BundleRef bundle = Content::Open(
        "music", std::make_shared<BundleArchive>(BundleArchive::Write({{{"ramp", AudioClip::kPackedKind, "", file}}})));
    const AssetRef<AudioClip> clips[] = {std::make_shared<AudioClip>(file),
                                         std::dynamic_pointer_cast<AudioClip>(bundle->Load("ramp"))};
    for (const AssetRef<AudioClip>& clip : clips) {
        ASSERT_TRUE(clip);
        ASSERT_TRUE(StreamedSound::IsFor(*clip));
        for (const float seconds : {0.0f, 5.25f, 5.3f, 11.9f}) {
            SCOPED_TRACE(seconds);
            EXPECT_EQ(Mixed(*clip, true, seconds, 30), Mixed(*clip, false, seconds, 30));
        }
    }
}

}  // namespace
}  // namespace ebrin
