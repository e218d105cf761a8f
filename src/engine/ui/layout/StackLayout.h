#pragma once

#include <optional>

#include "engine/ui/layout/LayoutGroup.h"

namespace ebrin {

enum class StackDirection { Row, Column };

/// A row from left to right, or a column from top to bottom.
///
/// Along it, each child gets the length it wants and those that grow share the rest; when room is short, the children
/// that have no size of their own give way. Across it, children that have no size of their own are stretched.
class StackLayout : public LayoutGroup {
public:
    COMPONENT(StackLayout, LayoutGroup, m_Direction, m_Spacing, m_Align, m_ControlsWidth, m_ControlsHeight)

    StackDirection m_Direction = StackDirection::Column;
    float m_Spacing = 0;
    /// Where the children gather when they leave room. Left for a row and top for a column, until it is set.
    std::optional<Anchor> m_Align;
    /// Without control of an axis, no child grows, gives way or is stretched along it.
    bool m_ControlsWidth = true;
    bool m_ControlsHeight = true;

    Demand Measure(Axis axis, Flow children, float width) const override;
    void Arrange(Axis axis, Flow children, const Rect& area) override;

private:
    bool RunsAlong(Axis axis) const { return (m_Direction == StackDirection::Row) == (axis == kAxisX); }
    bool Controls(Axis axis) const { return axis == kAxisX ? m_ControlsWidth : m_ControlsHeight; }
    float Gaps(Flow children) const { return children.empty() ? 0 : m_Spacing * (children.size() - 1); }
    float Alignment(Axis axis) const;

    void ArrangeAlong(Axis axis, Flow children, Interval room) const;
    void ArrangeAcross(Axis axis, Flow children, Interval room) const;
};

}  // namespace ebrin
