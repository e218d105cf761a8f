/*
 * Fills the rectangle with a sprite or a plain colour. Draw settles the sprite, the area and the
 * brush, and Paint then chooses the way of drawing: turning fills pass on the whole area with a
 * signed amount, while straight ones cut it down to FilledPart. An accent that lightens paints a
 * second time over the first.
 */
#include "engine/ui/graphics/Image.h"

#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Register.h"

namespace ebrin {
namespace {

float UnitsPerPixel(const Sprite& sprite) {
    // A sprite of 50 pixels to a unit gives 100 / 50 = 2, so each of its pixels covers two units
    // of the interface.
    return Image::kReferencePixelsPerUnit / sprite.PixelsPerUnit();
}

Rect PartOf(const Rect& whole, const Rect& fractions) {
    return {whole.m_Min + whole.Size() * fractions.m_Min, whole.m_Min + whole.Size() * fractions.m_Max};
}

Rect FitInside(const Rect& area, Vec2 shape) {
    const Vec2 scale = area.Size() / shape;
    // A 50 by 50 shape in an area of 200 by 100 has the scales 4 and 2, and becomes 100 by 100 in
    // the middle.
    return Rect::FromCenter(area.Center(), shape * std::min(scale.x, scale.y));
}

}  // namespace

REGISTER_COMPONENT(Image);

Vec2 Image::NativeSize() const {
    return m_Sprite ? m_Sprite->PixelSize() * UnitsPerPixel(*m_Sprite) : Vec2(0);
}

void Image::Draw(const Surface& surface) {
    const Sprite* sprite = (m_Accent.m_Sprite ? m_Accent.m_Sprite : m_Sprite).get();
    if ((!sprite && !m_Solid) || m_Fill <= 0) return;

    const Rect area = sprite && m_KeepAspect ? FitInside(surface.m_Area, sprite->PixelSize()) : surface.m_Area;
    const Color color = surface.Faded(m_Color);
    const float light = m_Accent.m_Light;
    // A light of -0.25 multiplies the colour by 0.75. The alpha is set again afterwards, so that
    // darkening does not fade the image.
    Paint(surface.m_List, sprite, area,
          {(color * (1 + std::min(light, 0.0f))).WithAlpha(color.a), surface.m_Placement});
    if (light > 0) {
        // The white is as strong as the light times the image's alpha, so that it fades along: 0.2
        // at 0.5 gives 0.1.
        Paint(surface.m_List, sprite, area, {Color::White().WithAlpha(light * color.a), surface.m_Placement, true});
    }
}

void Image::Paint(DrawList& list, const Sprite* sprite, const Rect& area, const Brush& brush) const {
    if (m_FillDirection == FillDirection::Clockwise) return list.AddRadial(sprite, area, 0, m_Fill, brush);
    if (m_FillDirection == FillDirection::CounterClockwise) return list.AddRadial(sprite, area, 0, -m_Fill, brush);

    const Rect part = FilledPart();
    const Rect target = PartOf(area, part);
    if (!sprite) {
        list.AddRect(target, brush);
    } else if (m_Tiled) {
        list.AddTiled(*sprite, target, UnitsPerPixel(*sprite), brush);
    } else if (sprite->Border() != SpriteBorder{}) {
        list.AddSliced(*sprite, target, UnitsPerPixel(*sprite), brush);
    } else {
        // The sprite is cut by the same fractions as the area, so filling uncovers the picture
        // instead of squeezing it. Tiled and sliced sprites are only given the smaller target.
        list.AddSpritePart(*sprite, PartOf({{}, sprite->PixelSize()}, part), target, brush);
    }
}

Rect Image::FilledPart() const {
    const float fill = Clamp01(m_Fill);
    switch (m_FillDirection) {
        // Grows from the right edge: a fill of 0.25 covers x from 0.75 to 1.
        case FillDirection::Left: return {{1 - fill, 0}, {1, 1}};
        case FillDirection::Up: return {{0, 0}, {1, fill}};
        case FillDirection::Down: return {{0, 1 - fill}, {1, 1}};
        // This is Right. The turning directions do not come here, because Paint returns before it
        // asks.
        default: return {{0, 0}, {fill, 1}};
    }
}

}  // namespace ebrin
