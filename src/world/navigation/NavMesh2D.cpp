/*
 * Answers ray and nearest-point queries on the open map's mesh, and converts collider sizes for
 * the 3D plane. Both queries pick the mesh by area mask, then turn the engine's optional result
 * into a NavMeshHit2D. A missing mesh or an excluded area therefore looks just like a query that
 * found nothing.
 */
#include "world/navigation/NavMesh2D.h"

#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/Collider2D.h"
#include "world/navigation/NavMeshAgent2D.h"

namespace ebrin {
namespace {

constexpr int kWalkableArea = 1;

bool ReportHit(const std::optional<NavHit>& found, NavMeshHit2D& hit) {
    // The caller's hit is overwritten on a miss too, so no earlier result lingers in it.
    hit = found ? NavMeshHit2D{found->m_Position, found->m_Normal, found->m_Distance, kWalkableArea, true}
                : NavMeshHit2D();
    return hit.hit;
}

const NavMesh* OpenMeshWithin(int areaMask) {
    // The default mask -1 has every bit set and passes; a mask of 2 lacks bit 1 and gives no mesh.
    return areaMask & kWalkableArea ? World::Get<NavigationSystem>().Mesh().get() : nullptr;
}

}  // namespace

bool NavMesh2D::Raycast(Vec2 source, Vec2 target, NavMeshHit2D& hit, int areaMask) {
    const NavMesh* mesh = OpenMeshWithin(areaMask);
    return ReportHit(mesh ? mesh->Raycast(source, target) : std::nullopt, hit);
}

bool NavMesh2D::SamplePosition(Vec2 source, NavMeshHit2D& hit, float maxDistance, int areaMask) {
    const NavMesh* mesh = OpenMeshWithin(areaMask);
    return ReportHit(mesh ? mesh->SamplePosition(source, maxDistance) : std::nullopt, hit);
}

Vec2 NavMeshUtils2D::FirstHitOnRayCastNavMesh(const NavMeshAgent2D& agent, Vec2 end) {
    const NavMesh* mesh = agent.agent3D().Mesh();
    const auto hit = mesh ? mesh->Raycast(agent.truePosition(), end) : std::nullopt;
    return hit ? hit->m_Position : end;
}

Vec3 NavMeshUtils2D::ScaleFromBoxCollider2D(const BoxCollider2D& collider) {
    // A size of (2, 3) at scale (2, 1) becomes (4, 1, 3): the 2D y goes to z, and the height stays
    // 1.
    return ScaleTo3D(collider.Size() * Vec2(collider.Object().LocalScale()));
}

Vec3 NavMeshUtils2D::ScaleFromCircleCollider2D(const CircleCollider2D& collider) {
    // Both sides are the diameter, so a radius of 0.5 gives (1, 1, 1).
    return ScaleTo3D(Vec2(collider.Radius() * 2));
}

Vec3 NavMeshUtils2D::ScaleFromPolygonCollider2D(const Collider2D& collider) {
    return ScaleTo3D(collider.Object().LocalScale());
}

Vec3 NavMeshUtils2D::ScaleFromEdgeCollider2D(const Collider2D& collider) {
    return ScaleFromPolygonCollider2D(collider);
}

std::pair<Vec2, Vec2> NavMeshUtils2D::AdjustMinMax(const Collider2D& collider, Vec2 min, Vec2 max) {
    const Rect bounds = collider.Bounds();
    return {glm::min(min, bounds.m_Min), glm::max(max, bounds.m_Max)};
}

}  // namespace ebrin
