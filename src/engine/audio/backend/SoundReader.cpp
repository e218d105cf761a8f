/*
 * Feeds the bytes of a sound to libsndfile through callbacks and hands out 16-bit samples. A file
 * held in memory is wrapped as a stream, so both constructors end in the same path. The callbacks
 * get the reader's own address, and m_Offset records where the library stands in the bytes.
 */
#include "engine/audio/backend/SoundReader.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <stdexcept>

#include "engine/core/Log.h"

namespace ebrin {
namespace {

AudioClip::Stream InMemory(std::string file) {
    const auto bytes = std::make_shared<const std::string>(std::move(file));
    return {bytes->size(), [bytes](std::uint64_t offset, std::span<char> out) {
                // std::string::copy throws when the offset is past the end, so it is held to the
                // size, where nothing is copied.
                return bytes->copy(out.data(), out.size(), std::min<std::uint64_t>(offset, bytes->size()));
            }};
}

}  // namespace

SoundReader::SoundReader(std::string file) : SoundReader(InMemory(std::move(file))) {}

SoundReader::SoundReader(AudioClip::Stream file) : m_File(std::move(file)) {
    // The library calls back during the open itself, so m_File, m_Offset and m_Calls must be ready
    // by now.
    m_Sound = sf_open_virtual(&m_Calls, SFM_READ, &m_Format, this);
    if (!m_Sound) throw std::runtime_error(std::string("not a sound: ") + sf_strerror(nullptr));
}

SoundReader::~SoundReader() {
    sf_close(m_Sound);
}

std::int64_t SoundReader::Read(std::span<std::int16_t> samples) {
    return sf_readf_short(m_Sound, samples.data(), std::ssize(samples) / std::max(m_Format.channels, 1));
}

void SoundReader::SeekTo(std::int64_t frame) {
    sf_seek(m_Sound, frame, SEEK_SET);
}

sf_count_t SoundReader::Seek(sf_count_t offset, int whence, void* self) {
    const sf_count_t base = whence == SEEK_CUR ? Tell(self) : whence == SEEK_END ? Size(self) : 0;
    // Keeps the offset within the file: with 100 bytes, 10 past SEEK_END has base 100, the move is
    // clamped to 0, and the offset becomes 100.
    return Of(self).m_Offset = base + std::clamp(offset, -base, Size(self) - base);
}

// The library is not one to throw through.
sf_count_t SoundReader::ReadBytes(void* out, sf_count_t count, void* self) {
    SoundReader& reader = Of(self);
    if (reader.m_IsBroken) return 0;
    try {
        const auto read = static_cast<sf_count_t>(reader.m_File.m_ReadAt(
            static_cast<std::uint64_t>(reader.m_Offset), {static_cast<char*>(out), static_cast<std::size_t>(count)}));
        reader.m_Offset += read;
        return read;
    } catch (const std::exception& fault) {
        reader.m_IsBroken = true;
        Log::Error("A sound can no longer be read: {}", fault.what());
        return 0;
    }
}

}  // namespace ebrin
