/*
 * Two kinds of zone act on the cameras as colliders enter and leave, and neither does anything on
 * a server. The first shifts the follow camera's offset, for the local player alone. The second
 * changes the zoom camera's scale for any collider.
 */
#include "appearance/cameras/CameraZones.h"

#include "appearance/cameras/CameraMMO2D.h"
#include "appearance/cameras/ZoomCamera.h"
#include "engine/scene/Find.h"
#include "engine/scene/Register.h"
#include "foundation/runtime/Role.h"
#include "world/player/Player.h"

namespace ebrin {
namespace {

void EaseCameraFor(const Collider2D& visitor, Vec2 offset) {
    const Ref<Player> player = Utils::ClientLocalPlayer();
    // The player is sought among the visitor's parents, so a collider on a child object of the
    // local player counts as that player.
    if (Utils::IsServer() || !player || visitor.Object().GetComponentInParents<Player>() != player) return;
    if (const auto camera = FindFirst<CameraMMO2D>()) camera->EaseZoneOffsetTo(offset);
}

Ref<ZoomCamera> CameraToZoom() {
    return Utils::IsServer() ? nullptr : FindFirst<ZoomCamera>();
}

}  // namespace

REGISTER_COMPONENT(CameraMMO2DOnCollision);
REGISTER_COMPONENT(ScalableCameraOnCollision);

void CameraMMO2DOnCollision::OnTriggerEnter(Collider2D& other) {
    EaseCameraFor(other, m_Offset);
}

void CameraMMO2DOnCollision::OnTriggerExit(Collider2D& other) {
    // An empty offset eases the camera back to its plain following.
    EaseCameraFor(other, {});
}

void ScalableCameraOnCollision::OnTriggerEnter(Collider2D&) {
    // Entering and leaving change the scale by the same step of 2, so they cancel out: two
    // colliders take 55 to 53 and 51, and their leaving brings it back to 55.
    if (const auto camera = CameraToZoom()) camera->ZoomOut();
}

void ScalableCameraOnCollision::OnTriggerExit(Collider2D&) {
    if (const auto camera = CameraToZoom()) camera->ZoomIn();
}

}  // namespace ebrin
