#include "engine/audio/AudioClip.h"

#include <optional>
#include <stdexcept>

#include "engine/audio/backend/SoundReader.h"
#include "engine/content/AssetDecoder.h"
#include "engine/core/Log.h"

namespace ebrin {
namespace {

constexpr std::int64_t kMaxClipFrames = std::int64_t{48000} * 15 * 60;

/// Where the start of a file gives the format of the whole: a file of other kinds may have its length read from
/// how long it is.
std::optional<SF_INFO> FormatOfStart(const std::string& start) {
    if (start.empty()) return std::nullopt;
    try {
        const SF_INFO format = SoundReader(start).Format();
        if ((format.format & SF_FORMAT_TYPEMASK) == SF_FORMAT_FLAC && format.frames > 0) return format;
    } catch (const std::runtime_error&) {
        // The whole file says what is wrong.
    }
    return std::nullopt;
}

}  // namespace

REGISTER_DECODER(AudioClip::kPackedKind, [](const PackedAsset& packed, AssetSource&) -> AssetRef<Asset> {
    return std::make_shared<AudioClip>(packed.m_Bytes);
});

AudioClip::AudioClip(std::string file) : AudioClip([file = std::move(file)] { return file; }) {}

AudioClip::AudioClip(FileReader read, const std::string& start, StreamOpener open)
    : m_Read(std::move(read)), m_Open(std::move(open)) {
    const std::optional<SF_INFO> known = FormatOfStart(start);
    const SF_INFO format = known ? *known : SoundReader(m_Read()).Format();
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
        SoundReader(m_Read()).Read(samples);
    } catch (const std::exception& fault) {
        Log::Error("Sound \"{}\" is damaged: {}", Name(), fault.what());
    }
    return samples;
}

}  // namespace ebrin
