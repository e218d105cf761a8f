/*
 * Walks the bytes of a text once and gives each decoded character the style in force there. A tag
 * that can be obeyed changes that style and yields no character; any other is decoded as plain
 * text, from its '<' on. Each attribute has a stack of its own, so tags of different kinds need
 * not nest: bold may close before an italic that was opened inside it.
 */
#include "engine/render/text/Markup.h"

#include <utf8cpp/utf8.h>

#include "engine/core/Math.h"
#include "engine/core/Strings.h"

namespace ebrin {
namespace {

// Counts both brackets. It also bounds the search for '>' that each '<' starts, so a text full of
// '<' does not take quadratic time.
constexpr std::size_t kLongestTag = 24;
constexpr char32_t kReplacementCharacter = 0xFFFD;

/// A peer must not be able to fill the screen with one letter.
constexpr float kLargestSizeFactor = 4;

std::optional<Color> ColorOfTag(std::string_view value) {
    constexpr std::pair<std::string_view, std::string_view> kNames[] = {
        {"white", "#ffffff"}, {"black", "#000000"},  {"grey", "#808080"},   {"red", "#ff0000"},    {"green", "#00c000"},
        {"blue", "#0060ff"},  {"yellow", "#ffff00"}, {"orange", "#ffa500"}, {"purple", "#a020f0"}, {"cyan", "#00ffff"}};
    for (const auto& [name, code] : kNames) {
        if (EqualsIgnoringCase(name, value)) return Color::Parse(code);
    }
    return Color::Parse(value);
}

std::optional<float> SizeOfTag(std::string_view value, float baseSize) {
    const bool isPercentage = value.ends_with('%');
    if (isPercentage) value.remove_suffix(1);
    const std::optional<float> number = ParseNumber<float>(value);
    // Written this way round, the test refuses NaN along with zero and less.
    if (!number || !(*number > 0)) return std::nullopt;
    // A percentage is of the text's own size, not of the enclosing tag's. From 20, 150% gives 30,
    // and 500% gives 80 instead of 100.
    return std::min(isPercentage ? baseSize * *number / 100 : *number, baseSize * kLargestSizeFactor);
}

/// One attribute's values, from the text's own to that of the innermost open tag.
template <class T>
class TagStack {
public:
    // Braces make a list of one value; parentheses would take a float as the number of elements.
    explicit TagStack(T base) : m_Values{base} {}

    T Top() const { return m_Values.back(); }

    // Without a value nothing is pushed, and the false makes Read leave the tag as text.
    template <class U>
    bool Open(const std::optional<U>& value) {
        if (value) m_Values.push_back(*value);
        return value.has_value();
    }

    bool Close() {
        // The text's own value stays at the bottom, so Top has one to give, and a closing tag that
        // nothing opened is left as text.
        if (m_Values.size() == 1) return false;
        m_Values.pop_back();
        return true;
    }

private:
    std::vector<T> m_Values;
};

class OpenTags {
public:
    explicit OpenTags(const CharacterStyle& base)
        : m_BaseSize(base.m_Size),
          m_Size(base.m_Size),
          m_Bold(base.m_Bold),
          m_Italic(base.m_Italic),
          m_Color(base.m_Color) {}

    CharacterStyle Style() const { return {m_Size.Top(), m_Bold.Top(), m_Italic.Top(), m_Color.Top()}; }

    /// The length of the tag that `text` begins with, or 0 when it is none that can be obeyed.
    std::size_t Read(std::string_view text) {
        // `text` must begin with '<': that puts any '>' at 1 or later, so close - 1 cannot wrap.
        const std::size_t close = text.substr(0, kLongestTag).find('>');
        return close != std::string_view::npos && Obey(text.substr(1, close - 1)) ? close + 1 : 0;
    }

private:
    bool Obey(std::string_view tag) {
        if (tag == "b") return m_Bold.Open(std::optional(true));
        if (tag == "i") return m_Italic.Open(std::optional(true));
        if (tag.starts_with("color=")) return m_Color.Open(ColorOfTag(ValueOf(tag)));
        if (tag.starts_with("size=")) return m_Size.Open(SizeOfTag(ValueOf(tag), m_BaseSize));
        if (tag == "/b") return m_Bold.Close();
        if (tag == "/i") return m_Italic.Close();
        if (tag == "/color") return m_Color.Close();
        return tag == "/size" && m_Size.Close();
    }

    static std::string_view ValueOf(std::string_view tag) {
        const std::string_view value = tag.substr(tag.find('=') + 1);
        const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
        return quoted ? value.substr(1, value.size() - 2) : value;
    }

    float m_BaseSize;
    TagStack<float> m_Size;
    TagStack<bool> m_Bold;
    TagStack<bool> m_Italic;
    TagStack<std::optional<Color>> m_Color;
};

}  // namespace

std::vector<StyledCharacter> ReadStyledText(std::string_view text, const CharacterStyle& base, bool markup) {
    std::vector<StyledCharacter> characters;
    characters.reserve(text.size());
    OpenTags tags(base);
    const char* const end = text.data() + text.size();
    const char* invalid = utf8::find_invalid(text.data(), end);
    for (const char* next = text.data(); next != end;) {
        // Counts the bytes of tags too: after a three-byte bold tag, the first letter is at 3.
        const auto offset = static_cast<std::size_t>(next - text.data());
        // What lies from `next` up to `invalid` is known to be valid, which the unchecked decoding
        // below depends on. Scanning again only once past a bad byte avoids checking the rest for
        // every character.
        if (next > invalid) invalid = utf8::find_invalid(next, end);
        if (next == invalid) {
            characters.push_back({kReplacementCharacter, offset, tags.Style()});
            ++next;
        } else if (const std::size_t length = markup && *next == '<' ? tags.Read(text.substr(offset)) : 0) {
            next += length;
        } else {
            characters.push_back({utf8::unchecked::next(next), offset, tags.Style()});
        }
    }
    return characters;
}

}  // namespace ebrin
