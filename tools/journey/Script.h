#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ebrin::journey {

struct ScriptLine {
    int m_Number = 0;
    std::string m_Step;
};

/// The steps of a journey file, without its comments: a '#' that begins a word, outside quotes, starts one.
std::vector<ScriptLine> ReadScript(std::string_view text);

/// The client's options on its first "# options:" line, or "".
std::string OptionsOf(std::string_view text);

}  // namespace ebrin::journey
