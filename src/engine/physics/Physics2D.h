#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Layer.h"

namespace ebrin {

class Collider2D;

/// Each query gives the enabled colliders, triggers too, as they stand at this moment, oldest first.
namespace Physics2D {

using Colliders = std::vector<Ref<Collider2D>>;

/// Every layer but "Ignore Raycast".
LayerMask DefaultRaycastLayers();

Colliders OverlapPoint(Vec2 point, LayerMask layers = DefaultRaycastLayers());
Colliders OverlapCircle(Vec2 center, float radius, LayerMask layers = DefaultRaycastLayers());
/// Without `collider` itself.
Colliders OverlapCollider(const Collider2D& collider, LayerMask layers = LayerMask::All());
/// Those that the ray starts in as well.
Colliders RaycastAll(Vec2 origin, Vec2 direction, float distance, LayerMask layers = DefaultRaycastLayers());

}  // namespace Physics2D
}  // namespace ebrin
