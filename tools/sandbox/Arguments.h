#pragma once

#include <stdexcept>
#include <string>

#include <fmt/core.h>

#include "engine/core/Strings.h"

namespace ebrin::sandbox {

/// A command or a step that cannot be carried out as it is written.
class Refusal : public std::runtime_error {
public:
    template <class... Args>
    explicit Refusal(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

/// The words of a command line, taken from the left. Double quotes keep blanks in a word, and inside them a backslash
/// takes the next character as it is. What is missing or malformed throws a Refusal.
class Arguments {
public:
    explicit Arguments(std::string_view line) : m_Rest(Trim(line)) {}

    bool Empty() const { return m_Rest.empty(); }
    bool NextIsQuoted() const { return m_Rest.starts_with('"'); }

    std::string Word();
    std::string Word(std::string_view fallback) { return Empty() ? std::string(fallback) : Word(); }

    /// "on" or "off".
    bool Switch();

    template <class T = int>
    T Number() {
        const std::string word = Word();
        if (const std::optional<T> number = ParseNumber<T>(word)) return *number;
        throw Refusal("'{}' is not a fitting number", word);
    }

    template <class T>
    T Number(T fallback) {
        return Empty() ? fallback : Number<T>();
    }

    /// All the words that are left, joined by blanks.
    std::string Text();

    /// All that is left, as it was written.
    std::string Rest();

    void ExpectEnd() const;

private:
    std::string_view m_Rest;
};

}  // namespace ebrin::sandbox
