#pragma once

#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

#include "engine/core/Bytes.h"

namespace ebrin {

/// A cursor over received bytes, which it does not own. Every read that cannot be met throws WireError.
/// Whole values go through NetCodec::Read.
class NetworkReader {
public:
    explicit NetworkReader(ByteView bytes) : m_Rest(bytes) {}

    template <class Number>
    Number ReadFixed() {
        Number value;
        std::memcpy(&value, ReadRaw(sizeof value).data(), sizeof value);
        return value;
    }
    std::uint64_t ReadPacked64();
    std::uint32_t ReadPacked32();
    std::int64_t ReadPackedSigned64();
    std::int32_t ReadPackedSigned32();
    ByteView ReadRaw(std::size_t count);

    /// Nothing stands for null.
    std::optional<ByteView> ReadByteArray();
    std::optional<std::string_view> ReadString();

    /// Throws unless that many bytes are left. An element takes a byte at least, so this bounds any count.
    void Require(std::size_t count) const;
    std::size_t Remaining() const { return m_Rest.size(); }

private:
    ByteView m_Rest;
};

}  // namespace ebrin
