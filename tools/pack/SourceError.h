#pragma once

#include <string_view>

#include <fmt/core.h>

#include "engine/scene/format/DataNode.h"

namespace ebrin::pack {

/// A mistake in the content, with the place where its author can mend it.
class SourceError : public ContentError {
public:
    SourceError(std::string_view file, int line, std::string_view message)
        : ContentError(fmt::format("{}:{}: {}", file, line, message)) {}
};

}  // namespace ebrin::pack
