#pragma once

#include <gtest/gtest.h>

#include "engine/net/wire/NetCodec.h"

namespace ebrin {

/// "F1 3C" as bytes.
inline Bytes Hex(std::string_view digits) {
    return FromHex(digits).value();
}

template <class T>
T Decode(std::string_view digits) {
    const Bytes bytes = Hex(digits);
    NetworkReader reader(bytes);
    return NetCodec::Read<T>(reader);
}

/// The value is written as exactly these bytes, and reads back from them.
template <class T>
void ExpectCoding(const T& value, std::string_view digits) {
    SCOPED_TRACE(digits);
    EXPECT_EQ(ToHex(NetCodec::Encode(value)), ToHex(Hex(digits)));
    EXPECT_TRUE(Decode<T>(digits) == value);
}

}  // namespace ebrin
