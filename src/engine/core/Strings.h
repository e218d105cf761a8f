#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ebrin {

std::string_view Trim(std::string_view text);

/// Keeps empty pieces: "a,,b" gives three.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// The runs of text between blanks.
std::vector<std::string_view> Words(std::string_view text);

/// Takes the first of those off `text`; empty when none is left.
std::string_view NextWord(std::string_view& text);

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

/// Folds ASCII letters only.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

/// Accepts a sign and surrounding blanks. Nothing for any other text, or for a number that does not fit.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace ebrin
