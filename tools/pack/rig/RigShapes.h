#pragma once

#include <map>
#include <string>

#include "pack/rig/Rig.h"

namespace pugi {
class xml_node;
}

namespace ebrin::pack {

class Palette;

/// What a drawing's own colour names stand for: "fur" may lead to "orange", and so "fur-dark" to "orange-dark".
using ColorRoles = std::map<std::string, std::string, std::less<>>;

/// Turns the children of a <part> into plain SVG, giving the solid ones their ink line and their shade.
RigPart DrawRigPart(pugi::xml_node part, const ColorRoles& roles, const Palette& palette);

}  // namespace ebrin::pack
