/*
 * Opens the default sound device on the first request, shares it through one shared pointer, and
 * uploads a clip's samples to it once. The device closes when the last holder of that pointer lets
 * go. The listener's volume is kept apart from the output, so it can be set before a device is
 * open and is applied when one opens.
 */
#include "engine/audio/backend/AudioOutput.h"

#include <optional>

#include <AL/efx.h>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/ProcessState.h"

namespace ebrin {
namespace {

bool g_UseDevice = true;
float g_ListenerVolume = 1;
/// Unset until the device has been tried.
std::optional<std::shared_ptr<AudioOutput>> g_Output;

std::shared_ptr<AudioOutput> OpenOutput() {
    ALCdevice* device = alcOpenDevice(nullptr);
    // Every voice is made with room for each send to an effect, and the game uses none.
    const ALCint attributes[] = {ALC_MAX_AUXILIARY_SENDS, 0, 0};
    ALCcontext* context = device ? alcCreateContext(device, attributes) : nullptr;
    if (!context) {
        if (device) alcCloseDevice(device);
        Log::Warning("No sound device could be opened: the game will be silent");
        return nullptr;
    }
    alcMakeContextCurrent(context);
    alListenerf(AL_GAIN, g_ListenerVolume);
    return std::make_shared<AudioOutput>(device, context);
}

}  // namespace

ON_PROCESS_RESET(g_ListenerVolume = 1; g_Output.reset());

struct AudioClip::Buffer {
    explicit Buffer(std::shared_ptr<AudioOutput> output) : m_Output(std::move(output)) { alGenBuffers(1, &m_Id); }
    ~Buffer() { alDeleteBuffers(1, &m_Id); }

    // Released after the destructor's body has run, so the device stays open until the buffer has
    // been deleted.
    std::shared_ptr<AudioOutput> m_Output;
    ALuint m_Id = 0;
};

std::shared_ptr<AudioOutput> AudioOutput::Get() {
    if (!g_UseDevice) return nullptr;
    // A failed try is kept as a null pointer, so the next call does not try again.
    if (!g_Output) g_Output = OpenOutput();
    return *g_Output;
}

AudioOutput::~AudioOutput() {
    // After a reset a newer output may have made its context current while something still held
    // this one, and that context must stay current.
    if (alcGetCurrentContext() == m_Context) alcMakeContextCurrent(nullptr);
    alcDestroyContext(m_Context);
    alcCloseDevice(m_Device);
}

ALuint AudioOutput::BufferOf(const AudioClip& clip) {
    if (!clip.m_Buffer) {
        // Decoded before m_Buffer is set: if this throws, the clip counts as not uploaded and a
        // later call tries again.
        const auto samples = clip.DecodeSamples();
        clip.m_Buffer = std::make_shared<AudioClip::Buffer>(shared_from_this());
        alBufferData(clip.m_Buffer->m_Id, clip.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     static_cast<ALsizei>(samples.size() * sizeof samples[0]), clip.SampleRate());
    }
    return clip.m_Buffer->m_Id;
}

float Audio::ListenerVolume() {
    return g_ListenerVolume;
}

void Audio::SetListenerVolume(float volume) {
    g_ListenerVolume = Clamp01(volume);
    if (alcGetCurrentContext()) alListenerf(AL_GAIN, g_ListenerVolume);
}

void Audio::UseDevice(bool use) {
    g_UseDevice = use;
}

}  // namespace ebrin
