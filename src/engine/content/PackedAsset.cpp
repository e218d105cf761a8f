#include "engine/content/PackedAsset.h"

#include <algorithm>
#include <string_view>

namespace ebrin {

bool IsContainedPath(std::string_view path) {
    const auto isControl = [](unsigned char c) { return c < ' '; };
    if (path.find_first_of("\\:?#%") != std::string_view::npos || std::ranges::any_of(path, isControl)) return false;
    // Each part between slashes, without a list of them: a bundle's index checks thousands of paths.
    for (std::size_t start = 0;;) {
        const std::size_t end = path.find('/', start);
        const std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        if (end == std::string_view::npos) return true;
        start = end + 1;
    }
}

std::string_view LastPathPart(std::string_view path) {
    return path.substr(path.rfind('/') + 1);
}

}  // namespace ebrin
