/*
 * Keeps settings as text by key and converts them to numbers only when asked, so a bad number is
 * reported by the getter and not while reading. Texts read one after another pile up in the same
 * map, where the later value of a key wins.
 */
#include "pack/Settings.h"

#include <cmath>

#include "engine/core/Strings.h"
#include "pack/SourceError.h"

namespace ebrin::pack {

void Settings::Read(std::string_view text, std::string_view file) {
    for (int number = 0; const std::string_view line : Split(text, '\n')) {
        ++number;
        if (Trim(line).empty() || Trim(line).starts_with('#')) continue;
        if (!ReadLine(line)) throw SourceError(file, number, "expected key = value");
    }
}

bool Settings::ReadLine(std::string_view line) {
    // The first "=" splits the line, so "a = b = c" gives the key "a" the value "b = c".
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) return false;
    Set(Trim(line.substr(0, equals)), Trim(line.substr(equals + 1)));
    return true;
}

void Settings::Set(std::string_view key, std::string_view value) {
    // Replaces an earlier value, which lets an inner folder override an outer one.
    m_Values[std::string(key)] = value;
}

std::string Settings::Text(std::string_view key, std::string_view fallback) const {
    const auto found = m_Values.find(key);
    return found == m_Values.end() ? std::string(fallback) : found->second;
}

std::vector<float> Settings::Numbers(std::string_view key) const {
    const std::string text = Text(key);
    std::vector<float> numbers;
    for (const std::string_view word : Words(text)) {
        const auto number = ParseNumber<float>(word);
        if (!number || !std::isfinite(*number))
            throw std::runtime_error(fmt::format("{}: \"{}\" is not a number", key, word));
        numbers.push_back(*number);
    }
    return numbers;
}

float Settings::Number(std::string_view key, float fallback) const {
    // A missing key and an empty value both give no numbers, and so the fallback.
    const std::vector<float> numbers = Numbers(key);
    if (numbers.size() > 1) throw std::runtime_error(fmt::format("{} takes one number", key));
    return numbers.empty() ? fallback : numbers.front();
}

std::string Settings::ToText() const {
    std::string text;
    // Runs in key order, so the same pairs give the same text however they were read.
    for (const auto& [key, value] : m_Values) text += fmt::format("{} = {}\n", key, value);
    return text;
}

}  // namespace ebrin::pack
