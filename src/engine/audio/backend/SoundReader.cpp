#include "engine/audio/backend/SoundReader.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace ebrin {

SoundReader::SoundReader(std::string file) : m_File(std::move(file)) {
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
    return Of(self).m_Offset = base + std::clamp(offset, -base, Size(self) - base);
}

sf_count_t SoundReader::ReadBytes(void* out, sf_count_t count, void* self) {
    const auto copied = static_cast<sf_count_t>(Of(self).m_File.copy(static_cast<char*>(out), count, Tell(self)));
    Of(self).m_Offset += copied;
    return copied;
}

}  // namespace ebrin
