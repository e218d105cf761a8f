#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <vector>

#include <AL/al.h>

#include "engine/audio/backend/SoundReader.h"

namespace ebrin {

class AudioClip;

/// A long sound played from its file a little at a time, so that it is never decoded whole: a few seconds of it
/// are queued on the source and topped up once a frame.
class StreamedSound {
public:
    /// Whether a clip is played so.
    static bool IsFor(const AudioClip& clip);

    /// Plays nothing yet. The source must be deleted before this is destroyed.
    StreamedSound(const AudioClip& clip, ALuint source, bool loops);
    StreamedSound(const StreamedSound&) = delete;
    ~StreamedSound();

    /// Plays from `seconds` in.
    void PlayFrom(float seconds);
    /// Call once a frame: queues what has been played again, and plays on after a frame too long for the queue.
    void TopUp();

    /// In seconds.
    float Position() const;
    bool HasEnded() const;

private:
    struct Queued {
        std::int64_t m_First = 0;
        std::int64_t m_Frames = 0;
    };

    /// Queues the next part of the sound in `buffer`. False at the end of one that does not loop.
    bool Queue(ALuint buffer);

    SoundReader m_Reader;
    ALuint m_Source;
    bool m_Loops;
    ALenum m_Format;
    /// The frame that the reader has reached.
    std::int64_t m_Next = 0;
    bool m_IsRead = false;
    std::array<ALuint, 4> m_Buffers{};
    /// In the order of the source's queue.
    std::deque<Queued> m_Queued;
    std::vector<std::int16_t> m_Samples;
};

}  // namespace ebrin
