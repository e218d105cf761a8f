#pragma once

#include <memory>

#include <AL/al.h>
#include <AL/alc.h>

namespace ebrin {

class AudioClip;

/// The open sound device. Whatever lives on it keeps it open.
class AudioOutput : public std::enable_shared_from_this<AudioOutput> {
public:
    /// Opens it at the first call. Null when there is none, or when it is not to be used.
    static std::shared_ptr<AudioOutput> Get();

    AudioOutput(ALCdevice* device, ALCcontext* context) : m_Device(device), m_Context(context) {}
    AudioOutput(const AudioOutput&) = delete;
    ~AudioOutput();

    /// Uploads the clip the first time.
    ALuint BufferOf(const AudioClip& clip);

private:
    ALCdevice* m_Device;
    ALCcontext* m_Context;
};

}  // namespace ebrin
