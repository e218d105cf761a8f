#pragma once

#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/pointer/PointerHandlers.h"

namespace ebrin {

class ScrollView;
class Sprite;

/// The thumb of a scroll view, along the longer side of its rectangle. Unseen while there is nothing to scroll.
class ScrollBar : public Graphic, public PressHandler, public DragHandler {
public:
    COMPONENT(ScrollBar, Graphic, m_View, m_Thumb, m_TrackColor)

    void Draw(const Surface& surface) override;

    bool DragsAtOnce() const override { return true; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    Rect ThumbIn(const Rect& track) const;

    Ref<ScrollView> m_View;
    AssetRef<Sprite> m_Thumb;
    Color m_TrackColor = Color::Clear();

    /// Where the thumb was taken, from its low corner.
    Vec2 m_Grip;
};

}  // namespace ebrin
