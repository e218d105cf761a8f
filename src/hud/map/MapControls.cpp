/*
 * Turns pointer, wheel, touch and arrow input into camera moves and zoom steps. The handlers and
 * OnUpdate share m_MovementJoystick, which is sent to the camera each frame while it is not zero.
 * During a press OnUpdate recomputes it after the camera has moved, so a drag takes effect one
 * frame later.
 */
#include "appearance/cameras/CameraMMO2DMap.h"
#include "engine/input/Input.h"
#include "engine/render/world/Camera.h"
#include "hud/map/UIMap.h"

namespace ebrin {
namespace {

// The zoom is the camera's size.
constexpr float kClosestZoom = 60;
constexpr float kFarthestZoom = 400;
constexpr float kZoomStep = 20;

constexpr float kArrowPanStep = 3;
constexpr float kDragUnitsPerPixel = 0.5f;

/// In pixels a second, for each finger.
constexpr float kSlowestPinch = 5;
/// Fingers that come this many pixels closer in a frame zoom out; any other two-finger move zooms in.
constexpr float kPinchOutPixels = 4;

bool IsPinching(const Touch& touch) {
    return touch.m_Phase == TouchPhase::Moved && glm::length(touch.m_Delta) > kSlowestPinch * touch.m_DeltaTime;
}

}  // namespace

CameraMMO2DMap& UIMap::CameraMotion() const {
    return *m_CameraMap->Object().GetComponent<CameraMMO2DMap>();
}

void UIMap::OnUpdate() {
    if (m_MovementJoystick != Vec2(0)) CameraMotion().MoveCamera(m_MovementJoystick);
    if (!m_MousIsDown) return;

    // Old position minus new, so the camera goes against the drag: 10 pixels to the right give an
    // x of -5.
    m_MovementJoystick = (m_MousePositionOnDown - Input::MousePosition()) * kDragUnitsPerPixel;
    m_MousePositionOnDown = Input::MousePosition();
    CameraMotion().m_DontFollow = true;
    Pinch();
}

void UIMap::Pinch() {
    const std::span<const Touch> touches = Input::Touches();
    if (touches.size() < 2 || !IsPinching(touches[0]) || !IsPinching(touches[1])) return;
    const Vec2 gap = touches[0].m_Position - touches[1].m_Position;
    // Takes back this frame's moves. Fingers 100 pixels apart that each came 3 closer were 106
    // apart before, and the difference of 6 zooms out.
    const Vec2 gapBefore = gap - (touches[0].m_Delta - touches[1].m_Delta);
    glm::length(gapBefore) - glm::length(gap) >= kPinchOutPixels ? ZoomMapOut() : ZoomMapIn();
}

void UIMap::OnPointerDown() {
    m_MousePositionOnDown = Input::MousePosition();
    m_MousIsDown = true;
}

void UIMap::OnPointerUp() {
    m_MovementJoystick = {};
    m_MousIsDown = false;
}

void UIMap::OnScroll() {
    if (Input::WheelDelta().y > 0) ZoomMapIn();
    if (Input::WheelDelta().y < 0) ZoomMapOut();
}

void UIMap::ZoomMapIn() {
    const float size = m_CameraMap->OrthographicSize();
    // The limit is tested before the step: 80 goes to 60, and 60 stays.
    if (size > kClosestZoom) m_CameraMap->SetOrthographicSize(size - kZoomStep);
}

void UIMap::ZoomMapOut() {
    const float size = m_CameraMap->OrthographicSize();
    if (size < kFarthestZoom) m_CameraMap->SetOrthographicSize(size + kZoomStep);
}

void UIMap::Recenter() {
    CameraMotion().RecenterToPlayer();
}

void UIMap::PressArrow(Vec2 direction) {
    // Added rather than set, so two arrows held together pan diagonally and each release takes
    // back its own share.
    m_MovementJoystick += direction * kArrowPanStep;
    CameraMotion().m_DontFollow = true;
}

void UIMap::ReleaseArrow(Vec2 direction) {
    // Closing the map has already zeroed the motion through OnDisable. A release that comes
    // afterwards must not subtract, or the camera would drift at the next opening.
    if (Object().IsActive()) m_MovementJoystick -= direction * kArrowPanStep;
}

}  // namespace ebrin
