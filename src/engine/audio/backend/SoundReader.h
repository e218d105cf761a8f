#pragma once

#include <cstdint>
#include <span>
#include <string>

#include <sndfile.h>

#include "engine/audio/AudioClip.h"

namespace ebrin {

/// Decodes a sound file, from any frame on.
class SoundReader {
public:
    /// Holds the file in memory. Throws when `file` is not a sound.
    explicit SoundReader(std::string file);
    /// Reads the file as it decodes it. Throws as the other. What can no longer be read is the file's end.
    explicit SoundReader(AudioClip::Stream file);
    SoundReader(const SoundReader&) = delete;
    ~SoundReader();

    const SF_INFO& Format() const { return m_Format; }

    /// Fills `samples`, the channels in turn, from the frame reached so far. Gives how many frames it read: fewer at
    /// the end of the file.
    std::int64_t Read(std::span<std::int16_t> samples);
    void SeekTo(std::int64_t frame);

private:
    static SoundReader& Of(void* self) { return *static_cast<SoundReader*>(self); }
    static sf_count_t Size(void* self) { return static_cast<sf_count_t>(Of(self).m_File.m_Size); }
    static sf_count_t Tell(void* self) { return Of(self).m_Offset; }
    static sf_count_t Seek(sf_count_t offset, int whence, void* self);
    static sf_count_t ReadBytes(void* out, sf_count_t count, void* self);

    AudioClip::Stream m_File;
    /// Once the file could not be read, which is said once.
    bool m_IsBroken = false;
    sf_count_t m_Offset = 0;
    SF_VIRTUAL_IO m_Calls{Size, Seek, ReadBytes, nullptr, Tell};
    SF_INFO m_Format{};
    SNDFILE* m_Sound = nullptr;
};

}  // namespace ebrin
