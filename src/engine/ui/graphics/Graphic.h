#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/layout/Measures.h"

namespace ebrin {

class DrawList;
class UiRect;

/// Where a graphic is drawn.
struct Surface {
    DrawList& m_List;
    /// In the object's own space.
    Rect m_Area;
    /// From that space to screen pixels.
    Affine m_Placement;
    float m_Alpha = 1;

    Color Faded(Color color) const { return color.WithAlpha(Clamp01(color.a) * m_Alpha); }
};

/// What an interface object shows in its rectangle. An object has one at most.
class Graphic : public Component {
public:
    COMPONENT(Graphic, Component, m_Color, m_BlocksPointer)

    Color GetColor() const { return m_Color; }
    void SetColor(Color color) { m_Color = color; }
    void SetAlpha(float alpha) { m_Color.a = alpha; }

    /// Whether it keeps the pointer from what lies behind, the world included. Objects that handle the pointer do so
    /// in any case.
    bool BlocksPointer() const { return m_BlocksPointer; }

    UiRect& GetRect() const;

    /// The room it needs. `width` is that of its rectangle, and is known only for the y axis.
    virtual Demand Measure(Axis, float /*width*/) { return {}; }
    virtual void Draw(const Surface& surface) = 0;

protected:
    Color m_Color;

private:
    bool m_BlocksPointer = false;
};

}  // namespace ebrin
