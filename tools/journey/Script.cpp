/*
 * Splits a journey file into numbered steps and finds its options line, which reads as a comment
 * to the step reader.
 */
#include "journey/Script.h"

#include "engine/core/Strings.h"

namespace ebrin::journey {
namespace {

std::string_view WithoutComment(std::string_view line) {
    bool quoted = false;
    for (std::size_t at = 0; at < line.size(); ++at) {
        const bool beginsWord = at == 0 || line[at - 1] == ' ' || line[at - 1] == '\t';
        // In go a#b # later, only the second mark starts a comment.
        if (line[at] == '#' && beginsWord && !quoted) return line.substr(0, at);
        if (line[at] == '"') quoted = !quoted;
        // Skips the escaped character, so that \" does not close the quotes.
        if (line[at] == '\\' && quoted) ++at;
    }
    return line;
}

}  // namespace

std::vector<ScriptLine> ReadScript(std::string_view text) {
    std::vector<ScriptLine> script;
    int number = 0;
    for (const std::string_view line : Split(text, '\n')) {
        // Blank and comment lines count too, so numbers match the file.
        ++number;
        if (const std::string_view step = Trim(WithoutComment(line)); !step.empty())
            script.push_back({number, std::string(step)});
    }
    return script;
}

std::string OptionsOf(std::string_view text) {
    constexpr std::string_view kMark = "# options:";
    for (const std::string_view line : Split(text, '\n')) {
        // The rest is returned untrimmed.
        if (line.starts_with(kMark)) return std::string(line.substr(kMark.size()));
    }
    return {};
}

}  // namespace ebrin::journey
