/*
 * Sizes and places children in equal cells, left to right and then downwards. Measure asks for a
 * width before one is known, and for a height from the columns that the final width allows.
 * Arrange works out the columns again, so both must use ColumnsIn to agree on the rows.
 */
#include "engine/ui/layout/GridLayout.h"

#include "engine/scene/Register.h"
#include "engine/ui/layout/UiRect.h"

namespace ebrin {
namespace {

/// A grid made exactly as wide as its cells must not lose a column over a rounding error.
constexpr float kColumnTolerance = 0.01f;

// Rounds up: 7 children in 3 columns make (7 + 2) / 3 = 3 rows. There must be at least 1 column,
// which ColumnsIn ensures.
int RowsFor(LayoutGroup::Flow children, int columns) {
    return static_cast<int>((children.size() + columns - 1) / columns);
}

}  // namespace

REGISTER_COMPONENT(GridLayout);

Demand GridLayout::Measure(Axis axis, Flow children, float width) const {
    const auto roomFor = [&](int cells) { return LengthOf(cells, m_CellSize[axis], axis) + m_Padding.Total(axis); };
    if (axis == kAxisY) return Demand{} + roomFor(RowsFor(children, ColumnsIn(width)));
    if (m_Columns > 0) return Demand{} + roomFor(m_Columns);
    return {roomFor(1), roomFor(std::max(static_cast<int>(children.size()), 1))};
}

void GridLayout::Arrange(Axis axis, Flow children, const Rect& area) {
    const Interval room = Padded(area, axis);
    const int columns = ColumnsIn(area.Size().x);
    const int cells = axis == kAxisX ? columns : RowsFor(children, columns);
    const float cell = m_CellSize[axis] > 0 ? m_CellSize[axis] : (room.m_Length - LengthOf(cells, 0, axis)) / cells;
    const Interval block = room.Aligned(LengthOf(cells, cell, axis), m_Align.Center()[axis]);

    for (int index = 0; UiRect * child : children) {
        // The y axis points up, so rows are counted back from the high end: the first of 3 rows is
        // 2 cells from the low end.
        const int fromLowEnd = axis == kAxisX ? index % columns : cells - 1 - index / columns;
        child->Place(axis, {block.m_Min + fromLowEnd * (cell + m_Spacing[axis]), cell});
        ++index;
    }
}

int GridLayout::ColumnsIn(float width) const {
    if (m_Columns > 0 || m_CellSize.x <= 0) return std::max(m_Columns, 1);
    // A row has one gap fewer than cells, so one gap is added before dividing. Without padding, a
    // width of 208 with cells of 64 and gaps of 8 gives 216 / 72 = 3.
    const float room = width - m_Padding.Total(kAxisX) + m_Spacing.x + kColumnTolerance;
    return std::max(FloorToInt(room / (m_CellSize.x + m_Spacing.x)), 1);
}

float GridLayout::LengthOf(int cells, float cellLength, Axis axis) const {
    return cells > 0 ? cells * cellLength + (cells - 1) * m_Spacing[axis] : 0;
}

}  // namespace ebrin
