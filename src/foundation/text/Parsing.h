#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ebrin {

namespace Utils {

bool IsNullOrWhiteSpace(std::string_view text);

/// A noun is a capital and the small letters after it: "OnDragAndDrop" has "On" first and "Drop" last. "" for none.
std::string ParseFirstNoun(std::string_view text);
std::string ParseLastNoun(std::string_view text);

}  // namespace Utils

namespace Extensions {

/// 0 for a text that is not such a number.
std::int32_t ToInt(std::string_view text);
std::int64_t ToLong(std::string_view text);

}  // namespace Extensions

}  // namespace ebrin
