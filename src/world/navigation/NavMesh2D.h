#pragma once

#include <utility>

#include "engine/core/Math.h"

namespace ebrin {

class BoxCollider2D;
class CircleCollider2D;
class Collider2D;
class NavMeshAgent2D;

struct NavMeshHit2D {
    Vec2 position{};
    Vec2 normal{};
    float distance = 0;
    int mask = 0;
    bool hit = false;
};

/// Queries on the open map's mesh. All of it is one area.
namespace NavMesh2D {

constexpr int AllAreas = -1;

bool Raycast(Vec2 source, Vec2 target, NavMeshHit2D& hit, int areaMask = AllAreas);
bool SamplePosition(Vec2 source, NavMeshHit2D& hit, float maxDistance, int areaMask = AllAreas);

}  // namespace NavMesh2D

namespace NavMeshUtils2D {

/// Where a straight line from the agent to `end` leaves the mesh, or else `end`.
Vec2 FirstHitOnRayCastNavMesh(const NavMeshAgent2D& agent, Vec2 end);

// For tools that lay a map on the plane y = 0 of a 3D world.

constexpr Vec2 ProjectTo2D(Vec3 point) {
    return {point.x, point.z};
}

constexpr Vec3 ProjectTo3D(Vec2 point) {
    return {point.x, 0, point.y};
}

constexpr Vec3 RotationTo3D(Vec3 degrees) {
    return {0, -degrees.z, 0};
}

constexpr Vec3 ScaleTo3D(Vec2 scale) {
    return {scale.x, 1, scale.y};
}

Vec3 ScaleFromBoxCollider2D(const BoxCollider2D& collider);
Vec3 ScaleFromCircleCollider2D(const CircleCollider2D& collider);
Vec3 ScaleFromPolygonCollider2D(const Collider2D& collider);
Vec3 ScaleFromEdgeCollider2D(const Collider2D& collider);

/// The two corners, moved out to hold the collider too.
std::pair<Vec2, Vec2> AdjustMinMax(const Collider2D& collider, Vec2 min, Vec2 max);

}  // namespace NavMeshUtils2D
}  // namespace ebrin
