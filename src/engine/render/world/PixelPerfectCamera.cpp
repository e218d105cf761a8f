/*
 * Builds a projection with a whole-number scale and a whole-pixel origin, which Camera uses in
 * place of its own while this component is enabled.
 */
#include "engine/render/world/PixelPerfectCamera.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Register.h"

namespace ebrin {

REGISTER_COMPONENT(PixelPerfectCamera);

Affine PixelPerfectCamera::Projection(const Rect& viewport) const {
    const auto scale = static_cast<float>(std::max(m_PixelsPerUnit, 1) * std::max(m_Magnification, 1));
    const Vec2 position = Object().Position2D() + m_Jolt;
    const Vec2 anchor = m_Anchor ? m_Anchor->Position2D() : position;
    // The anchor is rounded by itself, as RenderSystem rounds a sprite's place, so the distance
    // between them on the screen changes only when the camera's offset from the anchor does.
    const Vec2 centre = SnapToPixel(anchor * scale) + SnapToPixel((position - anchor) * scale);
    return {{scale, 0}, {0, scale}, SnapToPixel(viewport.Center()) - centre};
}

}  // namespace ebrin
