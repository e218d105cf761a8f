#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "dataaccess/sql/Parameter.h"

namespace ebrin::sql {

/// A statement as the server prepares it: a "?" for each "@name", and the parameters in the order of those marks.
struct PositionalStatement {
    std::string m_Text;
    std::vector<const Parameter*> m_Parameters;
};

/// Leaves quoted text, comments and "@@" variables alone. Throws std::invalid_argument for a name without a parameter,
/// which the server would take for a user variable and read as NULL; a user variable is written @`name`.
PositionalStatement ResolvePlaceholders(std::string_view text, std::span<const Parameter> parameters,
                                        bool backslashEscapes);

}  // namespace ebrin::sql
