/*
 * Sizes four border images in proportion to the screen and sets each one's pivot to its own edge.
 * OnStart scales them for a canvas scale of 1, and the fixed update does it once more when the
 * canvas first shows another scale.
 */
#include "hud/layout/UIScaleWindowEffects.h"

#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Register.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/UiRect.h"

namespace ebrin {

REGISTER_COMPONENT(UIScaleWindowEffects);

void UIScaleWindowEffects::OnStart() {
    m_RedoScaling = true;
    ScaleAt(1);
}

void UIScaleWindowEffects::OnFixedUpdate() {
    const float scale = m_Canvas->Object().LocalScale().x;
    if (!m_RedoScaling || scale == 1) return;
    ScaleAt(scale);
    m_RedoScaling = false;
}

void UIScaleWindowEffects::ScaleAt(float canvasScale) {
    m_CurrentResolution = Screen::Size();
    // Dividing by the canvas scale cancels the enlargement that the canvas adds: 1920 over a base
    // of 960 at scale 2 gives 1.
    m_Diff = m_CurrentResolution / m_BaseResolution / canvasScale;
    ScalePiece(*m_Left, {0, 0.5f});
    ScalePiece(*m_Top, {0.5f, 1});
    ScalePiece(*m_Right, {1, 0.5f});
    ScalePiece(*m_Bottom, {0.5f, 0});
    Log::Info("Scaled at {}", canvasScale);
}

void UIScaleWindowEffects::ScalePiece(UiRect& piece, Vec2 pivot) const {
    const Ref<Image> image = piece.Object().GetComponentInChildren<Image>();
    if (image && image->GetSprite()) piece.SetSize(Vec2(image->GetSprite()->PixelSize()) * m_Diff);
    piece.SetPivot(pivot);
}

}  // namespace ebrin
