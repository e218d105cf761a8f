/*
 * Finds the running cameras, works out how world units map to screen pixels, and draws the world
 * through that mapping. Projection is the base of the conversions and of ViewBounds, and itself
 * depends on Viewport, so a window's camera needs its place set before anything is measured.
 */
#include "engine/render/world/Camera.h"

#include "engine/render/Screen.h"
#include "engine/render/world/PixelPerfectCamera.h"
#include "engine/render/world/RenderSystem.h"
#include "engine/scene/Find.h"
#include "engine/scene/Register.h"

namespace ebrin {
namespace {

constexpr float kSmallestOrthographicSize = 0.01f;

}  // namespace

REGISTER_COMPONENT(Camera);

Ref<Camera> Camera::Main() {
    for (const Ref<Camera>& camera : All()) {
        if (camera->m_Target == CameraTarget::Screen) return camera;
    }
    return {};
}

std::vector<Ref<Camera>> Camera::All() {
    std::vector<Ref<Camera>> cameras = FindAll<Camera>();
    std::erase_if(cameras, [](const Ref<Camera>& camera) { return !camera->IsEnabled(); });
    return cameras;
}

void Camera::OnEnable() {
    // Renderers learn that they are seen even in a world that nobody draws.
    World::Get<RenderSystem>();
}

Rect Camera::Viewport() const {
    // A window's camera that has not been given a place yet falls back to the whole screen.
    return m_Target == CameraTarget::Window && m_Viewport ? *m_Viewport : Screen::Bounds();
}

float Camera::Aspect() const {
    const Vec2 size = Viewport().Size();
    return size.x / std::max(size.y, 1.0f);
}

Affine Camera::Projection() const {
    const Rect viewport = Viewport();
    const Ref<PixelPerfectCamera> pixelPerfect = Object().GetComponent<PixelPerfectCamera>();
    if (pixelPerfect && pixelPerfect->IsEnabled()) return pixelPerfect->Projection(viewport);
    // Half the viewport's height over half the view's height: 720 pixels at size 9 give 40 pixels
    // to a unit. The lower limit keeps a size of 0 or less from dividing by zero or flipping the
    // picture.
    const float scale = viewport.Size().y / 2 / std::max(kSmallestOrthographicSize, m_OrthographicSize);
    return {{scale, 0}, {0, scale}, viewport.Center() - Object().Position2D() * scale};
}

Rect Camera::ViewBounds() const {
    return {ScreenToWorld(Viewport().m_Min), ScreenToWorld(Viewport().m_Max)};
}

void Camera::DrawInto(DrawList& list, const Rect& viewport) {
    // Must precede DrawWorld, which reads the projection and the view bounds from it.
    SetViewport(viewport);
    list.PushClip(viewport);
    // The screen starts out black.
    if (m_Background != Color::Black() || m_Target == CameraTarget::Window) list.AddRect(viewport, {m_Background});
    World::Get<RenderSystem>().DrawWorld(list, *this);
    list.PopClip();
}

}  // namespace ebrin
