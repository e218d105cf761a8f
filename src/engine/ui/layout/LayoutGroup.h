#pragma once

#include <span>

#include "engine/scene/Component.h"
#include "engine/ui/layout/Measures.h"

namespace ebrin {

class UiRect;

/// Places those children of its object that are shown and have no anchor.
class LayoutGroup : public Component {
public:
    COMPONENT(LayoutGroup, Component, m_Padding)

    using Flow = std::span<UiRect* const>;

    /// `width` is the group's own, and is known only for the y axis.
    virtual Demand Measure(Axis axis, Flow children, float width) const = 0;
    virtual void Arrange(Axis axis, Flow children, const Rect& area) = 0;

protected:
    Interval Padded(const Rect& area, Axis axis) const { return m_Padding.Inside(Interval::Of(area, axis), axis); }

    Edges m_Padding;
};

}  // namespace ebrin
