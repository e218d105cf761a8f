/*
 * Draws a sprite as up to three layers of the same shape: its own colour, then a mask silhouette,
 * then a white one. Bounds and drawing share Shape and Mirror, so they agree.
 */
#include "engine/render/world/SpriteRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Register.h"

namespace ebrin {

REGISTER_COMPONENT(SpriteRenderer);

// Needs a sprite, which both callers check for first.
Rect SpriteRenderer::Shape() const {
    if (m_DrawMode == SpriteDrawMode::Simple) return m_Sprite->Bounds();
    return Rect::FromSize(-m_Size * m_Sprite->Cut().m_Pivot, m_Size);
}

// Flips about the object's origin, where the pivot lies, so an off-centre shape moves across: x
// from -0.5 to 1.5 becomes -1.5 to 0.5.
Affine SpriteRenderer::Mirror() const {
    return {{m_FlipX ? -1 : 1, 0}, {0, m_FlipY ? -1 : 1}};
}

Rect SpriteRenderer::LocalBounds() const {
    return m_Sprite ? Mirror().Bounds(Shape()) : Rect();
}

void SpriteRenderer::Draw(DrawList& list, const Affine& placement) {
    if (!m_Sprite) return;
    const auto paint = [&](Color color, bool silhouette) {
        const Brush brush{color, placement * Mirror(), silhouette};
        const float pixelSize = 1 / m_Sprite->PixelsPerUnit();
        switch (m_DrawMode) {
            case SpriteDrawMode::Simple: return list.AddSprite(*m_Sprite, Shape(), brush);
            case SpriteDrawMode::Sliced: return list.AddSliced(*m_Sprite, Shape(), pixelSize, brush);
            case SpriteDrawMode::Tiled: return list.AddTiled(*m_Sprite, Shape(), pixelSize, brush);
        }
    };
    paint(m_Color, false);
    // The sprite's own alpha scales the overlay, so that it fades along: amount 0.5 at alpha 0.5
    // gives 0.25.
    if (m_MaskAmount > 0) paint(m_MaskColor.WithAlpha(Clamp01(m_MaskAmount) * m_Color.a), true);
    if (m_FlashAmount > 0) paint(Color::White().WithAlpha(Clamp01(m_FlashAmount) * m_Color.a), true);
}

}  // namespace ebrin
