#pragma once

#include <string>

namespace ebrin::pack {

class Import;

/// The flat XML of a scene or a template, with the theme and its inclusions resolved. Implies RunEveryTime.
std::string ExpandSceneFile(Import& import, const std::string& scene);

}  // namespace ebrin::pack
