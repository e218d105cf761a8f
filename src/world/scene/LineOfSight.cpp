/*
 * Tests sight by casting a ray between two body centres and looking for marked objects on it.
 */
#include "world/scene/LineOfSight.h"

#include <algorithm>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/Register.h"
#include "world/effects/Aim.h"
#include "world/entity/Entity.h"

namespace ebrin {

REGISTER_COMPONENT(CutLineOfSight);

bool Utils::IsInLineOfSight(const Entity& caster, const Entity& target) {
    const Vec2 from = BodyCenter(caster);
    const Vec2 line = BodyCenter(target) - from;
    // All hits are examined, because colliders without the mark, such as those of other bodies, do
    // not block the view.
    return std::ranges::none_of(Physics2D::RaycastAll(from, line, glm::length(line)), [](const Ref<Collider2D>& hit) {
        return hit->Object().FindInterface<CutLineOfSight>() != nullptr;
    });
}

}  // namespace ebrin
