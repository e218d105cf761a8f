#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ebrin::pack {

/// The `key = value` pairs of a folder, or of one source on top of them.
class Settings {
public:
    /// Adds the pairs of a text, in which blank lines and those that start with "#" are skipped.
    void Read(std::string_view text, std::string_view file);

    /// False when the line is no pair.
    bool ReadLine(std::string_view line);

    void Set(std::string_view key, std::string_view value);
    std::string Text(std::string_view key, std::string_view fallback = {}) const;

    /// These throw on anything but finite numbers.
    std::vector<float> Numbers(std::string_view key) const;
    float Number(std::string_view key, float fallback) const;

    std::string ToText() const;

private:
    std::map<std::string, std::string, std::less<>> m_Values;
};

}  // namespace ebrin::pack
