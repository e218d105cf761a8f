#pragma once

#include "engine/ui/graphics/Graphic.h"

namespace ebrin {

class Sprite;
struct Brush;

/// The way an image fills up. The turning ones begin at the top.
enum class FillDirection { Right, Left, Up, Down, Clockwise, CounterClockwise };

/// What a control does to its image while it is hovered, pressed or disabled.
struct ImageAccent {
    /// Shown in place of the image's own.
    AssetRef<Sprite> m_Sprite;
    /// Towards white above 0, towards black below.
    float m_Light = 0;
};

/// A sprite over the rectangle. One that has a border is nine-sliced.
class Image : public Graphic {
public:
    COMPONENT(Image, Graphic, m_Sprite, m_Solid, m_KeepAspect, m_Tiled, m_FillDirection, m_Fill)
    HANDLERS(SetSprite, SetFill)

    /// A sprite of this many pixels to a world unit is drawn one pixel to a unit of the interface.
    static constexpr float kReferencePixelsPerUnit = 100;

    const AssetRef<Sprite>& GetSprite() const { return m_Sprite; }
    void SetSprite(AssetRef<Sprite> sprite) { m_Sprite = std::move(sprite); }
    /// The size at which the sprite was meant to be shown. Zero without one.
    Vec2 NativeSize() const;

    /// How much of it is shown, from 0 to 1.
    float Fill() const { return m_Fill; }
    void SetFill(float amount) { m_Fill = Clamp01(amount); }

    void SetKeepAspect(bool keep) { m_KeepAspect = keep; }
    void SetAccent(ImageAccent accent) { m_Accent = std::move(accent); }

    void Draw(const Surface& surface) override;

private:
    void Paint(DrawList& list, const Sprite* sprite, const Rect& area, const Brush& brush) const;
    /// In fractions of the whole.
    Rect FilledPart() const;

    AssetRef<Sprite> m_Sprite;
    /// Without a sprite, paints the rectangle in its colour rather than nothing.
    bool m_Solid = false;
    bool m_KeepAspect = false;
    bool m_Tiled = false;
    FillDirection m_FillDirection = FillDirection::Right;
    float m_Fill = 1;
    ImageAccent m_Accent;
};

}  // namespace ebrin
