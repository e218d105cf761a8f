/*
 * Fits the equipment area and item grids to the room they have. UIBagCanvasScaler acts when the
 * screen size changes, UIGridContent when its own rectangle does.
 */
#include "hud/bag/GridSizers.h"

#include "engine/render/Screen.h"
#include "engine/scene/Register.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/layout/UiRect.h"
#include "foundation/log/TovraConsole.h"

namespace ebrin {
namespace {

constexpr float kShareOfParent = 0.9f;

// Takes one spacing off each cell: 300 across 3 cells with a spacing of 10 gives 90. A count below
// 1 is treated as 1, so the division holds.
float ShareOf(float length, float spacing, int cells) {
    return length / static_cast<float>(std::max(cells, 1)) - spacing;
}

}  // namespace

REGISTER_COMPONENT(UIBagCanvasScaler);
REGISTER_COMPONENT(UIGridContent);

void UIBagCanvasScaler::OnUpdate() {
    const Vec2 screen(Screen::Size());
    if (std::exchange(m_LastScreenSize, screen) == screen) return;

    const Vec2 area = m_RectTransformEquipment->Size();
    const Vec2 room = UiRect::Of(*m_RectTransformEquipment->Object().Parent()).Size();
    const float referenceRatio = m_ReferenceResolution.x / m_ReferenceResolution.y;
    const float ratio = screen.x / screen.y;
    TovraConsole::Log(eTovraLogSection::SCREEN, eTovraLogLevel::INFO, "Updating screen resolution with : ",
                      std::vector<LogValue>{{"ResolutionX", room.x},
                                            {"ResolutionY", room.y},
                                            {"Rect transform width", area.x},
                                            {"Rect transform height", area.y},
                                            {"Reference ratio", referenceRatio},
                                            {"Actual ratio", ratio}});
    // Screens narrower in shape than the reference keep the scale and cell size they have.
    if (ratio < referenceRatio) return;

    // The smaller ratio fits both directions: an area of 400 by 400 in a room of 800 by 600 gives
    // 1.5, and 1.35 after the margin.
    const float scale = std::min(room.x / area.x, room.y / area.y) * kShareOfParent;
    m_RectTransformEquipment->Object().SetLocalScale({scale, scale, 1});
    // Starts from the reference size, so repeated changes of resolution do not compound.
    m_ItemListLayout->m_CellSize = m_ReferenceGridLayoutCellSize * scale;
}

void UIGridContent::OnStart() {
    m_Rect->m_OnResized.Connect(this, &UIGridContent::Fit);
    Fit();
}

void UIGridContent::Fit() {
    const Vec2 room = m_Rect->Size();
    const Vec2 spacing = m_Grid->m_Spacing;
    Vec2& cell = m_Grid->m_CellSize;
    if (m_FixedSize) {
        // The cells keep their size and the columns adapt: a width of 500 holds 5 cells of 90 with
        // a spacing of 10.
        m_Grid->m_Columns = TruncateToInt(room.x / (cell.x + spacing.x));
        return;
    }

    cell.x = ShareOf(room.x, spacing.x, m_Col);
    // Square cells take precedence over m_ScallOnlyX, which by itself leaves the height as it was.
    if (m_MakeSquare) {
        cell.y = cell.x;
    } else if (!m_ScallOnlyX) {
        cell.y = ShareOf(room.y, spacing.y, m_Row);
    }
}

}  // namespace ebrin
