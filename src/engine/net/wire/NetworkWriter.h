#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Bytes.h"

namespace ebrin {

/// Appends the primitive codings of the map link to a buffer. Whole values go through NetCodec::Write.
class NetworkWriter {
public:
    /// The buffer comes from a pool and goes back to it, so a message costs no allocation.
    NetworkWriter();
    ~NetworkWriter();
    NetworkWriter(const NetworkWriter&) = delete;
    NetworkWriter& operator=(const NetworkWriter&) = delete;

    template <class Number>
    void WriteFixed(Number value) {
        WriteRaw({reinterpret_cast<const std::uint8_t*>(&value), sizeof value});
    }
    void WritePacked(std::uint64_t value);
    void WritePackedSigned(std::int64_t value);
    void WriteRaw(ByteView bytes);
    void WriteByteArray(ByteView bytes);

    /// Throws WireError, having appended nothing, for a text that is too long or is not UTF-8.
    void WriteString(std::string_view text);

    /// Valid until the next write.
    ByteView Written() const { return m_Buffer; }

private:
    Bytes m_Buffer;
};

}  // namespace ebrin
