#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include <sndfile.h>

#include "engine/content/AssetDecoder.h"
#include "engine/core/Log.h"

namespace ebrin {
namespace {

constexpr std::int64_t kMaxClipFrames = std::int64_t{48000} * 15 * 60;

/// Opens a file that is held in memory.
class SoundReader {
public:
    explicit SoundReader(const std::string& file) : m_File(file) {
        m_Sound = sf_open_virtual(&m_Calls, SFM_READ, &m_Format, this);
        if (!m_Sound) throw std::runtime_error(std::string("not a sound: ") + sf_strerror(nullptr));
    }
    SoundReader(const SoundReader&) = delete;
    ~SoundReader() { sf_close(m_Sound); }

    const SF_INFO& Format() const { return m_Format; }
    void ReadInto(std::vector<std::int16_t>& samples) { sf_read_short(m_Sound, samples.data(), std::ssize(samples)); }

private:
    static SoundReader& Of(void* self) { return *static_cast<SoundReader*>(self); }
    static sf_count_t Size(void* self) { return std::ssize(Of(self).m_File); }
    static sf_count_t Tell(void* self) { return Of(self).m_Offset; }

    static sf_count_t Seek(sf_count_t offset, int whence, void* self) {
        const sf_count_t base = whence == SEEK_CUR ? Tell(self) : whence == SEEK_END ? Size(self) : 0;
        return Of(self).m_Offset = base + std::clamp(offset, -base, Size(self) - base);
    }

    static sf_count_t Read(void* out, sf_count_t count, void* self) {
        const auto copied = static_cast<sf_count_t>(Of(self).m_File.copy(static_cast<char*>(out), count, Tell(self)));
        Of(self).m_Offset += copied;
        return copied;
    }

    const std::string& m_File;
    sf_count_t m_Offset = 0;
    SF_VIRTUAL_IO m_Calls{Size, Seek, Read, nullptr, Tell};
    SF_INFO m_Format{};
    SNDFILE* m_Sound = nullptr;
};

}  // namespace

REGISTER_DECODER(AudioClip::kPackedKind, [](const PackedAsset& packed, AssetSource&) -> AssetRef<Asset> {
    return std::make_shared<AudioClip>(packed.m_Bytes);
});

AudioClip::AudioClip(std::string file) : AudioClip([file = std::move(file)] { return file; }) {}

AudioClip::AudioClip(FileReader read) : m_Read(std::move(read)) {
    const std::string file = m_Read();
    const SF_INFO format = SoundReader(file).Format();
    if (format.channels > 2 || format.frames <= 0 || format.frames > kMaxClipFrames || format.samplerate <= 0) {
        throw std::runtime_error("the sound is empty, too long or more than stereo");
    }
    m_Frames = format.frames;
    m_SampleRate = format.samplerate;
    m_Channels = format.channels;
}

std::vector<std::int16_t> AudioClip::DecodeSamples() const {
    std::vector<std::int16_t> samples(m_Frames * m_Channels);
    try {
        const std::string file = m_Read();
        SoundReader(file).ReadInto(samples);
    } catch (const std::exception& fault) {
        Log::Error("Sound \"{}\" is damaged: {}", Name(), fault.what());
    }
    return samples;
}

}  // namespace ebrin
