#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Asset.h"

namespace ebrin {

/// A mono or stereo sound file, which stays compressed until it is first heard.
class AudioClip : public Asset {
public:
    static constexpr char kPackedKind[] = "sound";

    /// Throws when `file` is not a sound.
    explicit AudioClip(std::string file);

    /// In seconds, and above 0.
    float Length() const { return static_cast<float>(m_Frames) / m_SampleRate; }
    int SampleRate() const { return m_SampleRate; }
    int Channels() const { return m_Channels; }

    /// The channels in turn. What a damaged file lacks is silence.
    std::vector<std::int16_t> DecodeSamples() const;

private:
    friend class AudioOutput;
    struct Buffer;

    std::string m_File;
    std::int64_t m_Frames = 0;
    int m_SampleRate = 0;
    int m_Channels = 0;
    mutable std::shared_ptr<Buffer> m_Buffer;
};

}  // namespace ebrin
