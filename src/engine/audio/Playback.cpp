/*
 * Plays a clip through an OpenAL source, or silently by counting frame time when it has none.
 * Begin makes that choice once, at the first Advance, and also decides whether the clip is
 * streamed or handed over as one buffer. Later calls to Advance and Seek follow from which of
 * m_Stream and m_Source is set.
 */
#include "engine/audio/Playback.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/backend/AudioOutput.h"
#include "engine/audio/backend/StreamedSound.h"
#include "engine/core/Math.h"

namespace ebrin {

Playback::Playback(AssetRef<const AudioClip> clip, float factor, bool loops)
    : m_Clip(std::move(clip)), m_Factor(factor), m_Loops(loops) {}

Playback::~Playback() {
    // Before the stream's buffers, which are queued on it.
    if (m_Source) alDeleteSources(1, &m_Source);
}

void Playback::Advance(float seconds, float volume) {
    volume = Clamp01(volume * m_Factor);
    if (!m_HasBegun) {
        Begin(volume);
    } else if (m_Stream) {
        alSourcef(m_Source, AL_GAIN, volume);
        m_Stream->TopUp();
        m_Position = m_Stream->Position();
        m_HasEnded = m_Stream->HasEnded();
    } else if (m_Source) {
        // Counts as ended if the query below fails and leaves the value alone.
        ALint state = AL_STOPPED;
        alSourcef(m_Source, AL_GAIN, volume);
        alGetSourcef(m_Source, AL_SEC_OFFSET, &m_Position);
        alGetSourcei(m_Source, AL_SOURCE_STATE, &state);
        m_HasEnded = state != AL_PLAYING;
    } else {
        m_Position += seconds;
        // In a 2 s clip, 2.1 becomes 0.1, so a loop never reaches the end tested below.
        if (m_Loops) m_Position = std::fmod(m_Position, m_Clip->Length());
        m_HasEnded = m_Position >= m_Clip->Length();
    }
}

void Playback::Seek(float seconds) {
    // Before the first Advance this only stores the position, from which Begin then starts.
    m_Position = seconds > 0 && seconds < m_Clip->Length() ? seconds : 0;
    if (m_Stream) {
        m_Stream->PlayFrom(m_Position);
    } else if (m_Source) {
        alSourcef(m_Source, AL_SEC_OFFSET, m_Position);
    }
}

void Playback::Begin(float volume) {
    m_HasBegun = true;
    // Shared ownership keeps the output alive until the source and stream made on it are gone.
    m_Output = AudioOutput::Get();
    if (!m_Output) return;

    // A device that has run out of sources leaves this one silent.
    alGenSources(1, &m_Source);
    if (!m_Source) return;
    alSourcef(m_Source, AL_GAIN, volume);
    if (StreamedSound::IsFor(*m_Clip)) {
        m_Stream = std::make_unique<StreamedSound>(*m_Clip, m_Source, m_Loops);
        return m_Stream->PlayFrom(m_Position);
    }
    alSourcei(m_Source, AL_BUFFER, static_cast<ALint>(m_Output->BufferOf(*m_Clip)));
    alSourcei(m_Source, AL_LOOPING, m_Loops);
    alSourcef(m_Source, AL_SEC_OFFSET, m_Position);
    alSourcePlay(m_Source);
}

}  // namespace ebrin
