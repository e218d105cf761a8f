#pragma once

#include "engine/scene/Component.h"

namespace ebrin {

class Entity;

/// Marks an object whose colliders cannot be seen through.
class CutLineOfSight : public Component {
public:
    COMPONENT(CutLineOfSight, Component)
};

namespace Utils {

/// From the centre of one body to that of the other.
bool IsInLineOfSight(const Entity& caster, const Entity& target);

}  // namespace Utils
}  // namespace ebrin
