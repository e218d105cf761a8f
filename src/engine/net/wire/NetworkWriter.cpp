/*
 * Builds a message by appending to a byte buffer borrowed from a pool that each thread has for
 * itself. Integers take the shortest of four packed forms, while byte arrays and texts go behind
 * their length plus one.
 */
#include "engine/net/wire/NetworkWriter.h"

#include <utf8/core.h>

#include "engine/net/wire/WireError.h"
#include "engine/net/wire/WireFormat.h"

namespace ebrin {
namespace {

thread_local std::vector<Bytes> spareBuffers;

}  // namespace

NetworkWriter::NetworkWriter() {
    // With no spare buffer at hand the writer starts from a new, empty one.
    if (spareBuffers.empty()) return;
    m_Buffer = std::move(spareBuffers.back());
    spareBuffers.pop_back();
}

NetworkWriter::~NetworkWriter() {
    // Clearing drops the bytes but in practice keeps the capacity, which is what makes the buffer
    // worth reusing.
    m_Buffer.clear();
    spareBuffers.push_back(std::move(m_Buffer));
}

void NetworkWriter::WritePacked(std::uint64_t value) {
    using namespace WireFormat;
    // The cast keeps the low eight bits, so callers need not mask what they pass.
    const auto put = [this](std::uint64_t byte) { m_Buffer.push_back(static_cast<std::uint8_t>(byte)); };

    if (value <= kLargestInOneByte) {
        put(value);
    } else if (value <= kLargestInTwoBytes) {
        // For 1000 the excess is 760, sent as 241 + 2 = 243 and then 248.
        const std::uint64_t excess = value - kLargestInOneByte;
        put(kFirstTwoByteTag + (excess >> 8));
        put(excess);
    } else if (value <= kLargestInThreeBytes) {
        const std::uint64_t excess = value - (kLargestInTwoBytes + 1);
        put(kThreeByteTag);
        put(excess >> 8);
        put(excess);
    } else {
        // 100000 needs 17 bits, hence three bytes: tag 250, then A0 86 01 in hex, lowest first.
        put(kLongTagBase + (std::bit_width(value) + 7) / 8);
        for (; value != 0; value >>= 8) put(value);
    }
}

void NetworkWriter::WritePackedSigned(std::int64_t value) {
    // The shift by 63 gives all ones for a negative number, so -1 becomes 1 and 1 becomes 2.
    // Values from -120 to 120 thus fit one byte.
    WritePacked(static_cast<std::uint64_t>((value << 1) ^ (value >> 63)));
}

void NetworkWriter::WriteRaw(ByteView bytes) {
    m_Buffer.insert(m_Buffer.end(), bytes.begin(), bytes.end());
}

void NetworkWriter::WriteByteArray(ByteView bytes) {
    WritePacked(bytes.size() + 1);
    WriteRaw(bytes);
}

void NetworkWriter::WriteString(std::string_view text) {
    if (text.size() > WireFormat::kMaxStringBytes) throw WireError("a text is too long for the link");
    if (!utf8::is_valid(text.begin(), text.end())) throw WireError("a text is not UTF-8");
    // At most 32768, so it fits the sixteen bits.
    WriteFixed(static_cast<std::uint16_t>(text.size() + 1));
    m_Buffer.insert(m_Buffer.end(), text.begin(), text.end());
}

}  // namespace ebrin
