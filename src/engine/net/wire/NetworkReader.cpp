/*
 * Takes values off the front of a span of received bytes. Every read ends in ReadRaw, which checks
 * the length before it moves the cursor. Byte arrays and texts come back as views into the
 * received bytes, so those must outlive them.
 */
#include "engine/net/wire/NetworkReader.h"

#include <utility>

#include <utf8/core.h>

#include "engine/net/wire/WireError.h"
#include "engine/net/wire/WireFormat.h"

namespace ebrin {
namespace {

// The lowest bit is the sign: 0, 1, 2, 3 become 0, -1, 1, -2.
std::int64_t UndoZigZag(std::uint64_t value) {
    return static_cast<std::int64_t>((value >> 1) ^ (0 - (value & 1)));
}

}  // namespace

std::uint64_t NetworkReader::ReadPacked64() {
    using namespace WireFormat;
    const auto tag = ReadFixed<std::uint8_t>();
    if (tag <= kLargestInOneByte) return tag;
    // The tag carries the high part: 243 followed by 248 gives 240 + 2 * 256 + 248 = 1000.
    if (tag < kThreeByteTag) return kLargestInOneByte + ((tag - kFirstTwoByteTag) << 8) + ReadFixed<std::uint8_t>();
    if (tag == kThreeByteTag) {
        const auto excess = ReadRaw(2);
        return kLargestInTwoBytes + 1 + (excess[0] << 8) + excess[1];
    }
    // Tags 250 to 255 leave 3 to 8 bytes, so the copy never overruns value. They arrive lowest
    // byte first and fill the low end of a zeroed number, which relies on the little-endian check
    // in WireFormat.
    const auto bytes = ReadRaw(tag - kLongTagBase);
    std::uint64_t value = 0;
    std::memcpy(&value, bytes.data(), bytes.size());
    return value;
}

std::uint32_t NetworkReader::ReadPacked32() {
    const std::uint64_t value = ReadPacked64();
    if (!std::in_range<std::uint32_t>(value)) throw WireError("a number does not fit its 32-bit field");
    return static_cast<std::uint32_t>(value);
}

std::int64_t NetworkReader::ReadPackedSigned64() {
    return UndoZigZag(ReadPacked64());
}

std::int32_t NetworkReader::ReadPackedSigned32() {
    // The cast loses nothing, as the zigzag form of every 32-bit number fits 32 unsigned bits.
    return static_cast<std::int32_t>(UndoZigZag(ReadPacked32()));
}

ByteView NetworkReader::ReadRaw(std::size_t count) {
    Require(count);
    // The new rest is worked out first, then exchange stores it and returns the old one, whose
    // front is the result.
    return std::exchange(m_Rest, m_Rest.subspan(count)).first(count);
}

std::optional<ByteView> NetworkReader::ReadByteArray() {
    const std::uint32_t lengthWord = ReadPacked32();
    if (lengthWord == 0) return std::nullopt;
    return ReadRaw(lengthWord - 1);
}

std::optional<std::string_view> NetworkReader::ReadString() {
    const std::size_t lengthWord = ReadFixed<std::uint16_t>();
    if (lengthWord == 0) return std::nullopt;
    // The length word could announce up to 65534 bytes, more than WriteString lets out.
    if (lengthWord - 1 > WireFormat::kMaxStringBytes) throw WireError("a text is too long for the link");
    const auto bytes = ReadRaw(lengthWord - 1);
    if (!utf8::is_valid(bytes.begin(), bytes.end())) throw WireError("a text is not UTF-8");
    return std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

void NetworkReader::Require(std::size_t count) const {
    if (count > m_Rest.size()) throw WireError("the bytes end too early");
}

}  // namespace ebrin
