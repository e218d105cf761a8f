/*
 * Mirrors an object's box onto an engine obstacle that rides on a separate carrier. OnCreate makes
 * the carrier, and OnUpdate copies shape, scale, rotation and position to it, so a change to the
 * public fields takes effect at the next update.
 */
#include "world/navigation/NavMeshObstacle2D.h"

#include "engine/navigation/NavMeshObstacle.h"
#include "engine/scene/Register.h"
#include "world/navigation/Carrier.h"

namespace ebrin {

REGISTER_COMPONENT(NavMeshObstacle2D);

Vec2 NavMeshObstacle2D::velocity() const {
    return obst->Velocity();
}

void NavMeshObstacle2D::OnCreate() {
    obst = MakeCarrier("NAVIGATION2D_OBSTACLE", Object())->AddComponent<NavMeshObstacle>();
    // Nothing is cut out before the first frame has given it its shape.
    obst->m_Carve = false;
}

void NavMeshObstacle2D::OnEnable() {
    obst->SetEnabled(true);
}

void NavMeshObstacle2D::OnUpdate() {
    obst->m_Carve = carve;
    obst->m_Center = center;
    obst->m_Size = size;
    SceneObject& carrier = obst->Object();
    carrier.SetLocalScale(Object().Scale());
    carrier.SetRotation(Object().Rotation());
    carrier.SetPosition(Object().Position2D());
}

void NavMeshObstacle2D::OnDisable() {
    if (obst) obst->SetEnabled(false);
}

void NavMeshObstacle2D::OnDestroy() {
    // The carrier is kept across scene loads, so it has to be destroyed along with its owner.
    if (obst) obst->Object().Destroy();
}

}  // namespace ebrin
