/*
 * Tests and takes apart short texts: blanks, capitalised words and whole numbers.
 */
#include "foundation/text/Parsing.h"

#include <algorithm>

#include <utf8cpp/utf8.h>

#include "engine/core/Strings.h"

namespace ebrin {

namespace {

constexpr std::string_view kCapitals = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view kSmallLetters = "abcdefghijklmnopqrstuvwxyz";
constexpr std::u32string_view kWhiteSpace =
    U" \t\n\v\f\r\x85\u00a0\u1680\u2000\u2001\u2002\u2003\u2004\u2005\u2006\u2007\u2008\u2009\u200a"
    U"\u2028\u2029\u202f\u205f\u3000";

// The search starts at 1 because the capital itself is no small letter. In "OnDrag" with the
// capital at 0 it stops at 2 and gives "On"; when nothing stops it, the noun runs to the end.
std::string NounAt(std::string_view text, std::size_t capital) {
    if (capital == text.npos) return {};
    text.remove_prefix(capital);
    return std::string(text.substr(0, text.find_first_not_of(kSmallLetters, 1)));
}

}  // namespace

bool Utils::IsNullOrWhiteSpace(std::string_view text) {
    // The validity test comes first because utf8to32 throws on a broken sequence. Such a text
    // counts as not blank, while an empty one counts as blank.
    return utf8::is_valid(text) && utf8::utf8to32(text).find_first_not_of(kWhiteSpace) == std::u32string::npos;
}

std::string Utils::ParseFirstNoun(std::string_view text) {
    return NounAt(text, text.find_first_of(kCapitals));
}

std::string Utils::ParseLastNoun(std::string_view text) {
    return NounAt(text, text.find_last_of(kCapitals));
}

std::int32_t Extensions::ToInt(std::string_view text) {
    // A result of 0 does not tell the text "0" from one that failed to parse.
    return ParseNumber<std::int32_t>(text).value_or(0);
}

std::int64_t Extensions::ToLong(std::string_view text) {
    return ParseNumber<std::int64_t>(text).value_or(0);
}

}  // namespace ebrin
