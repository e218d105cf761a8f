#include "dataaccess/Uuid.h"

#include <algorithm>

#include "engine/platform/Crypto.h"

namespace ebrin {

Uuid Uuid::Generate() {
    constexpr std::size_t kVersionByte = 6;
    constexpr std::size_t kVariantByte = 8;
    Uuid id;
    std::ranges::copy(Crypto::RandomBytes(id.m_Bytes.size()), id.m_Bytes.begin());
    id.m_Bytes[kVersionByte] = 0b0100'0000 | (id.m_Bytes[kVersionByte] & 0b0000'1111);
    id.m_Bytes[kVariantByte] = 0b1000'0000 | (id.m_Bytes[kVariantByte] & 0b0011'1111);
    return id;
}

}  // namespace ebrin
