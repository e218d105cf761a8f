/*
 * Each late update eases the camera towards one destination, which is renewed from the target
 * unless the camera was sent elsewhere. Being sent sets a flag that keeps that destination until
 * RecenterToPlayer clears it.
 */
#include "appearance/cameras/CameraMMO2DMap.h"

#include "engine/render/world/SpriteRenderer.h"
#include "engine/scene/Register.h"

namespace ebrin {

REGISTER_COMPONENT(CameraMMO2DMap);

void CameraMMO2DMap::MoveCameraToDestination(Vec2 destination) {
    m_DontFollow = true;
    m_Destination = destination;
}

void CameraMMO2DMap::OnLateUpdate() {
    if (!target) return;
    if (!m_DontFollow) m_Destination = target->Position2D() + offset;
    if (NearlyEqual(Object().Position2D(), m_Destination)) return;

    const Vec2 next = Lerp(Object().Position2D(), m_Destination, Time::Delta() * damp);
    // The step is limited rather than the destination, so one outside the picture brings the
    // camera to its edge and no further.
    Object().SetPosition(m_SpriteRenderer ? m_SpriteRenderer->Bounds().ClosestPoint(next) : next);
}

}  // namespace ebrin
