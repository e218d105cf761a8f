/*
 * Writes bytes as hexadecimal text and reads it back.
 */
#include "engine/core/Bytes.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/core/Strings.h"

namespace ebrin {

std::string ToHex(ByteView bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::optional<Bytes> FromHex(std::string_view text) {
    Bytes bytes;
    for (const std::string_view word : Words(text)) {
        // With an odd count, the steps of two below would jump over the word's end.
        if (word.size() % 2 != 0) return std::nullopt;
        for (const char* digits = word.data(); digits != word.data() + word.size(); digits += 2) {
            // Parsing stops at the first character that is no digit, so "4g" ends one short and is
            // refused.
            if (std::from_chars(digits, digits + 2, bytes.emplace_back(), 16).ptr != digits + 2) return std::nullopt;
        }
    }
    return bytes;
}

}  // namespace ebrin
