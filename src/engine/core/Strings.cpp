/*
 * Cuts, searches and compares text. The cutting functions return views into the caller's buffer,
 * which has to outlive them, while ReplaceAll works on its own copy.
 */
#include "engine/core/Strings.h"

#include <algorithm>
#include <cctype>

namespace ebrin {
namespace {

constexpr std::string_view kBlanks = " \t\r\n\v\f";

}  // namespace

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    // What follows the last separator is pushed after the loop, so "a," gives "a" and "", and an
    // empty text gives one empty piece.
    for (std::size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
        pieces.push_back(text.substr(0, end));
    }
    pieces.push_back(text);
    return pieces;
}

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    for (std::string_view word; !(word = NextWord(text)).empty();) words.push_back(word);
    return words;
}

std::string_view NextWord(std::string_view& text) {
    text = Trim(text);
    const std::string_view word = text.substr(0, text.find_first_of(kBlanks));
    text.remove_prefix(word.size());
    return word;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // An empty pattern matches at every position, so the loop would never end.
    if (from.empty()) return text;
    // Steps over the inserted text, so replacing "a" with "aa" does not match its own output.
    for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) {
        text.replace(at, from.size(), to);
    }
    return text;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // std::tolower is undefined for negative values, hence the unsigned characters.
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace ebrin
