#pragma once

#include "engine/animation/Animator.h"
#include "engine/physics/Collider2D.h"
#include "world/entity/Entity.h"

namespace ebrin {

/// Where effects strike an entity: the middle of its body.
inline Vec2 BodyCenter(const Entity& entity) {
    return entity.collider ? entity.collider->Bounds().Center() : entity.Position();
}

/// Tells an effect's animator which way it points.
inline void SetDirection(Animator& animator, Vec2 direction) {
    animator.SetFloat("DirectionX", direction.x);
    animator.SetFloat("DirectionY", direction.y);
}

}  // namespace ebrin
