#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ebrin {

/// Gives the text of the source file at a path, or nothing.
using SourceReader = std::function<std::optional<std::string>(const std::string& path)>;

/// Gives the paths of the source files that begin so, in order.
using SourceLister = std::function<std::vector<std::string>(const std::string& prefix)>;

/// Turns the source of a scene or a template into the flat XML that SceneReader reads: it resolves inclusions and the
/// theme's elements. `themePath` may be empty. Throws ContentError, naming file and line. See docs/SCENES.md.
std::string ExpandScene(const std::string& path, const std::string& themePath, const SourceReader& readSource,
                        const SourceLister& listSources);

}  // namespace ebrin
