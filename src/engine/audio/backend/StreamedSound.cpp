#include "engine/audio/backend/StreamedSound.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"

namespace ebrin {
namespace {

/// Music, rather than an effect: decoded whole it would take some megabytes.
constexpr float kShortestStreamed = 10;
/// Each buffer holds a second, so that a frame as long as three seconds (a load) goes unheard.
constexpr float kBufferSeconds = 1;

}  // namespace

bool StreamedSound::IsFor(const AudioClip& clip) {
    return clip.Length() >= kShortestStreamed;
}

StreamedSound::StreamedSound(const AudioClip& clip, ALuint source, bool loops)
    : m_Reader(clip.m_Open ? SoundReader(clip.m_Open()) : SoundReader(clip.m_Read())),
      m_Source(source),
      m_Loops(loops),
      m_Format(clip.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16),
      m_Samples(static_cast<std::size_t>(RoundToInt(kBufferSeconds * clip.SampleRate())) * clip.Channels()) {
    alGenBuffers(static_cast<ALsizei>(m_Buffers.size()), m_Buffers.data());
}

StreamedSound::~StreamedSound() {
    alDeleteBuffers(static_cast<ALsizei>(m_Buffers.size()), m_Buffers.data());
}

void StreamedSound::PlayFrom(float seconds) {
    alSourceStop(m_Source);
    alSourcei(m_Source, AL_BUFFER, 0);
    m_Queued.clear();
    // The queue starts a frame early and is played from an offset into it, as a clip held whole would be: the device
    // fades in what starts at an offset, and keeps its fraction of a frame.
    const SF_INFO& format = m_Reader.Format();
    const auto frame = static_cast<std::int64_t>(seconds * static_cast<float>(format.samplerate));
    const std::int64_t first = std::clamp<std::int64_t>(frame - 1, 0, format.frames - 1);
    m_Next = first;
    m_Reader.SeekTo(first);
    m_IsRead = false;
    for (const ALuint buffer : m_Buffers) {
        if (!Queue(buffer)) break;
    }
    if (seconds > 0) {
        const double offset = static_cast<double>(seconds) * format.samplerate - static_cast<double>(first);
        alSourcef(m_Source, AL_SAMPLE_OFFSET, static_cast<float>(offset));
    }
    alSourcePlay(m_Source);
}

void StreamedSound::TopUp() {
    ALint processed = 0;
    alGetSourcei(m_Source, AL_BUFFERS_PROCESSED, &processed);
    for (; processed > 0; --processed) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(m_Source, 1, &buffer);
        m_Queued.pop_front();
        if (!m_IsRead) Queue(buffer);
    }
    ALint state = AL_STOPPED;
    alGetSourcei(m_Source, AL_SOURCE_STATE, &state);
    if (state != AL_PLAYING && !m_Queued.empty()) alSourcePlay(m_Source);
}

float StreamedSound::Position() const {
    if (m_Queued.empty()) return 0;
    ALint offset = 0;
    alGetSourcei(m_Source, AL_SAMPLE_OFFSET, &offset);
    const SF_INFO& format = m_Reader.Format();
    return static_cast<float>((m_Queued.front().m_First + offset) % format.frames) / format.samplerate;
}

bool StreamedSound::HasEnded() const {
    return m_Queued.empty();
}

bool StreamedSound::Queue(ALuint buffer) {
    const SF_INFO& format = m_Reader.Format();
    const std::int64_t wanted = std::ssize(m_Samples) / format.channels;
    std::int64_t frames = 0;
    while (frames < wanted && !m_IsRead) {
        const std::int64_t read = m_Reader.Read(std::span(m_Samples).subspan(frames * format.channels));
        frames += read;
        m_Next += read;
        if (m_Next < format.frames && read > 0) continue;
        // A loop goes on from its start within the same buffer, so that its seam is heard as in one piece.
        m_IsRead = !m_Loops || read == 0;
        m_Next = 0;
        m_Reader.SeekTo(0);
    }
    if (frames == 0) return false;
    const std::int64_t first = (m_Next - frames % format.frames + format.frames) % format.frames;
    alBufferData(buffer, m_Format, m_Samples.data(),
                 static_cast<ALsizei>(frames * format.channels * sizeof(std::int16_t)), format.samplerate);
    alSourceQueueBuffers(m_Source, 1, &buffer);
    m_Queued.push_back({first, frames});
    return true;
}

}  // namespace ebrin
