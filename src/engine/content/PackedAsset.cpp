#include "engine/content/PackedAsset.h"

#include <algorithm>

#include "engine/core/Strings.h"

namespace ebrin {

bool IsContainedPath(std::string_view path) {
    const auto isReserved = [](unsigned char c) {
        return c < ' ' || std::string_view("\\:?#%").find(static_cast<char>(c)) != std::string_view::npos;
    };
    const auto isStep = [](std::string_view part) { return part.empty() || part == "." || part == ".."; };
    return std::ranges::none_of(path, isReserved) && std::ranges::none_of(Split(path, '/'), isStep);
}

std::string_view LastPathPart(std::string_view path) {
    return path.substr(path.rfind('/') + 1);
}

}  // namespace ebrin
