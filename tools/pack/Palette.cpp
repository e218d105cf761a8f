/*
 * Parses the shared colour list into a map, then answers lookups from it. Single colours go
 * through Get, and whole drawings through Apply, which finds each name with ColorNameLength and
 * hands it to Get, so both agree on what a name is. A name is stored without its "$".
 */
#include "pack/Palette.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Math.h"
#include "engine/core/Strings.h"
#include "pack/SourceError.h"

namespace ebrin::pack {
namespace {

/// How much of the text is a "$name".
std::size_t ColorNameLength(std::string_view text) {
    const auto isNamePart = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; };
    // A letter must follow the sign, so "$5" gives 0 and stays plain text. In "$ink-2/0.5" the
    // length is 6, sign included. The cast is needed since a negative char is undefined for
    // isalpha.
    if (text.size() < 2 || text[0] != '$' || !std::isalpha(static_cast<unsigned char>(text[1]))) return 0;
    return std::find_if_not(text.begin() + 1, text.end(), isNamePart) - text.begin();
}

std::string HexChannel(float channel) {
    // Clamped first, so that the result is always two digits: 0.2 gives 51, written "33".
    return fmt::format("{:02x}", RoundToInt(Clamp01(channel) * 255));
}

std::string OpaqueHex(Color color) {
    return "#" + HexChannel(color.r) + HexChannel(color.g) + HexChannel(color.b);
}

}  // namespace

Palette::Palette(std::string_view text) {
    for (int number = 0; const std::string_view line : Split(text, '\n')) {
        ++number;
        const auto words = Words(line);
        // Only the first word decides whether a line is a comment, as the colour itself begins
        // with "#" too.
        if (words.empty() || words[0].starts_with('#')) continue;
        const auto color = words.size() >= 2 ? Color::Parse(words[1]) : std::nullopt;
        if (!color) throw SourceError(kFile, number, "expected a name and #rrggbb");
        // emplace leaves an existing entry alone and reports false, which is how a duplicate is
        // noticed.
        if (!m_Colors.emplace(words[0], *color).second) throw SourceError(kFile, number, "this name is taken");
    }
}

Color Palette::Get(std::string_view colour) const {
    if (const auto literal = Color::Parse(colour)) return *literal;

    const std::size_t length = ColorNameLength(colour);
    const auto named = length > 0 ? m_Colors.find(colour.substr(1, length - 1)) : m_Colors.end();
    if (named != m_Colors.end()) {
        // For "$ink/0.5" the name is "ink" and the rest "/0.5", whose number replaces the alpha of
        // the stored colour.
        const std::string_view rest = colour.substr(length);
        if (rest.empty()) return named->second;
        const auto alpha = ParseNumber<float>(rest.substr(1));
        if (rest.starts_with('/') && alpha) return named->second.WithAlpha(*alpha);
    }
    throw std::runtime_error(fmt::format("unknown colour \"{}\"", colour));
}

std::map<std::string, std::string> Palette::HexByName() const {
    std::map<std::string, std::string> hexByName;
    for (const auto& [name, color] : m_Colors) hexByName[name] = OpaqueHex(color);
    return hexByName;
}

std::string Palette::Apply(std::string_view text) const {
    std::string result;
    for (std::size_t sign; (sign = text.find('$')) != std::string_view::npos;) {
        result += text.substr(0, sign);
        text.remove_prefix(sign);
        const std::size_t length = ColorNameLength(text);
        // Get sees the name alone, so a "/0.5" behind it stays in the text as it was.
        result += length > 0 ? OpaqueHex(Get(text.substr(0, length))) : "$";
        // A lone "$" has length 0, yet one character must go, or the loop would find the same sign
        // forever.
        text.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return result += text;
}

}  // namespace ebrin::pack
