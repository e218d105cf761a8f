#pragma once

#include <map>
#include <string>

#include "pack/SourceTree.h"

namespace ebrin::pack {

/// The pictures that the desktop reads from the packaged folder rather than from a bundle, by their path there: each
/// symbol of `_desktop/icons.svg` as a PNG file named for its id, `data-size` pixels wide.
std::map<std::string, std::string> DrawDesktopIcons(const SourceTree& sources);

}  // namespace ebrin::pack
