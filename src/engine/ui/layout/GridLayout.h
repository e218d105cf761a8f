#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace ebrin {

/// Cells of one size, filled in reading order.
class GridLayout : public LayoutGroup {
public:
    COMPONENT(GridLayout, LayoutGroup, m_CellSize, m_Spacing, m_Columns, m_Align)

    /// With a width of 0, the columns share the grid's width.
    Vec2 m_CellSize{64};
    Vec2 m_Spacing;
    /// 0 for as many as fit.
    int m_Columns = 0;
    /// Where the block of cells goes when it leaves room.
    Anchor m_Align = Anchor::At({0.5f, 1});

    Demand Measure(Axis axis, Flow children, float width) const override;
    void Arrange(Axis axis, Flow children, const Rect& area) override;

private:
    int ColumnsIn(float width) const;
    float LengthOf(int cells, float cellLength, Axis axis) const;
};

}  // namespace ebrin
