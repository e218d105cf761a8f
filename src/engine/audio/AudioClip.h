#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Asset.h"

namespace ebrin {

/// A mono or stereo sound file, which stays compressed until it is first heard.
class AudioClip : public Asset {
public:
    static constexpr char kPackedKind[] = "sound";
    /// Enough of a file's start for its format to be read.
    static constexpr std::size_t kFormatBytes = 8192;

    /// Gives the whole file, or throws when it cannot.
    using FileReader = std::function<std::string()>;

    /// A file read from any offset on rather than held whole, as music is while it plays.
    struct Stream {
        std::uint64_t m_Size = 0;
        /// Fills the bytes from the offset on, as far as the file goes, and gives how many it filled. Throws when it
        /// cannot.
        std::function<std::size_t(std::uint64_t offset, std::span<char> bytes)> m_ReadAt;
    };
    /// Opens the file to be read so, or throws when it cannot.
    using StreamOpener = std::function<Stream()>;

    /// Keeps the file. Throws when `file` is not a sound.
    explicit AudioClip(std::string file);

    /// Reads the file for its format, and again whenever it is decoded, keeping none of it: once a sound is on the
    /// device, its file is not wanted again. Throws as the other. The format is read from `start`, the file's first
    /// bytes, instead where they give its length, as those of a FLAC file do; whatever is wrong with the rest of it
    /// is then reported when it is decoded. A sound that is played a little at a time reads its file through `open`
    /// as it plays, where that is given.
    explicit AudioClip(FileReader read, const std::string& start = {}, StreamOpener open = nullptr);

    /// In seconds, and above 0.
    float Length() const { return static_cast<float>(m_Frames) / m_SampleRate; }
    int SampleRate() const { return m_SampleRate; }
    int Channels() const { return m_Channels; }

    /// The channels in turn. What a damaged file, or one that can no longer be read, lacks is silence.
    std::vector<std::int16_t> DecodeSamples() const;

private:
    friend class AudioOutput;
    friend class StreamedSound;
    struct Buffer;

    FileReader m_Read;
    /// Null where the file is read whole to be streamed too.
    StreamOpener m_Open;
    std::int64_t m_Frames = 0;
    int m_SampleRate = 0;
    int m_Channels = 0;
    mutable std::shared_ptr<Buffer> m_Buffer;
};

}  // namespace ebrin
