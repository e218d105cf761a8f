#pragma once

#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/pointer/PointerHandlers.h"

namespace ebrin {

class ScrollView;
class Sprite;

/// The thumb of the scroll view above it, along the longer side of its rectangle. Unseen when nothing can scroll.
class ScrollBar : public Graphic, public PressHandler, public DragHandler {
public:
    COMPONENT(ScrollBar, Graphic, m_Thumb, m_TrackColor)

    void Draw(const Surface& surface) override;

    void OnCreate() override;
    bool DragsAtOnce() const override { return true; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    Rect ThumbIn(const Rect& track) const;

    AssetRef<Sprite> m_Thumb;
    Color m_TrackColor = Color::Clear();

    Ref<ScrollView> m_View;
    /// Where the thumb was taken, from its low corner.
    Vec2 m_Grip;
};

}  // namespace ebrin
