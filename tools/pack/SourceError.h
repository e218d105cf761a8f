#pragma once

#include <algorithm>
#include <string_view>

#include <fmt/core.h>

#include "engine/scene/format/DataNode.h"

namespace ebrin::pack {

/// The line of a text that holds that byte.
inline int LineAt(std::string_view text, std::size_t offset) {
    return 1 + static_cast<int>(std::ranges::count(text.substr(0, offset), '\n'));
}

/// A mistake in the content, with the place where its author can mend it.
class SourceError : public ContentError {
public:
    SourceError(std::string_view file, int line, std::string_view message)
        : ContentError(fmt::format("{}:{}: {}", file, line, message)) {}
};

}  // namespace ebrin::pack
