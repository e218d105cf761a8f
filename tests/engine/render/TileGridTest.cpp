/*
 * Checks how a TileGrid read from rows of symbols is drawn, how a TileMap chooses the cells it
 * keeps as a picture, and which input is refused. Shore supplies the tile set for all of them,
 * with sprites whose colours tell in the drawn pixels which tile was picked.
 */
#include <gmock/gmock.h>

#include "engine/platform/Window.h"
#include "engine/render/Screen.h"
#include "engine/render/tiles/TileGrid.h"
#include "engine/render/tiles/TileMap.h"
#include "tests/support/Pictures.h"
#include "tests/support/WorldTest.h"

namespace ebrin {
namespace {

/// Square water that turns from blue to white, under grass whose edge tiles are red in the corners that it holds.
AssetRef<TileSet> Shore() {
    Terrain grass{"g", {Pictures::SpriteOf({"G"})}};
    // The bits stand for the corners: 1 top left, 2 top right, 4 bottom left, 8 bottom right. So 5
    // is red on the left half. 0 needs no tile, and 15 is left to the full tile.
    for (int corners = 1; corners < 15; ++corners) {
        const auto ink = [corners](int bit) { return corners & bit ? 'R' : '.'; };
        grass.m_Edges.push_back(Pictures::SpriteOf({{ink(1), ink(2)}, {ink(4), ink(8)}}));
    }
    auto set = std::make_shared<TileSet>();
    set->m_Terrains = {{"~", {Pictures::SpriteOf({"B"}), Pictures::SpriteOf({"W"})}, {}, 2, 1}, grass};
    return set;
}

TEST(TileGrid, PicksEdgesByCornersAndAnimates) {
    const TileGrid grid(Shore(), "gg~_\n  g~~~");
    Window window({.m_Size{9, 4}, .m_OffScreen = true});
    const auto drawnAt = [&](double time) {
        DrawList list;
        grid.Draw(list, {{}, {{2, 0}, {0, 2}}}, time);
        window.Draw(list);
        return Pictures::ToRows(window.ReadPixels());
    };
    // Edge tiles sit half a cell off, with their corners on the centres of four cells. The one at
    // pixels 1 to 2 of both axes has grass at all but the bottom right and gives "RR" over "R.".
    // Past the border the outermost cells count on, so the rim stays green. The underscore is an
    // empty cell.
    EXPECT_EQ(drawnAt(0), (Pictures::Rows{"GGGRBB...", "GRRRBB...", "GRBBBBBB.", "GRBBBBBB."}));
    EXPECT_EQ(drawnAt(1.5)[3], "GRWWWWWW.");
}

using TileMapDrawing = WorldTest;

// Two pixels to a cell, on a screen four cells wide and three high.
TEST_F(TileMapDrawing, KeepsTheCellsOfItsPictureUntilTheViewLeavesOrShrinksWithinThem) {
    Screen::SetSize({8, 6});
    TileMap map;
    std::string rows;
    for (int row = 0; row < 20; ++row) rows += std::string(20, 'g') + ' ';
    map.SetGrid(TileGrid(Shore(), rows));
    const auto keptCells = [&](Vec2 corner, float pixelsPerCell) {
        const Affine placement{{pixelsPerCell, 0}, {0, pixelsPerCell}, -corner * pixelsPerCell};
        DrawList list;
        map.Draw(list, placement);
        const Rect area = list.KeptParts()[0].m_Area;
        // The kept area is in pixels, and the inverse placement turns it back into cells.
        return Rect{placement.InversePoint(area.m_Min), placement.InversePoint(area.m_Max)};
    };
    const Rect first = keptCells({5, 5}, 2);
    // The view spans (5, 5) to (9, 8), and one more cell is kept on each side.
    EXPECT_EQ(first, (Rect{{4, 4}, {10, 9}}));
    EXPECT_EQ(keptCells({5.5f, 4.5f}, 2), first);
    EXPECT_EQ(keptCells({6, 5}, 2), first);
    // The view now ends at 11.5, past the kept 10. Its edges are rounded outwards to 7 and 12
    // before the extra cell is added.
    EXPECT_EQ(keptCells({7.5f, 5}, 2), (Rect{{6, 4}, {13, 9}}));
    // Twice the scale halves the view to 2 x 1.5 cells. It still lies inside the kept cells, yet a
    // smaller area is chosen.
    EXPECT_EQ(keptCells({7.5f, 5}, 4), (Rect{{6, 4}, {11, 8}}));
}

TEST(TileGrid, RefusesRaggedRowsUnknownSymbolsAndMissingTiles) {
    const auto set = Shore();
    EXPECT_THROW(TileGrid(set, "gg g"), std::runtime_error);
    EXPECT_THROW(TileGrid(set, "gx"), std::runtime_error);
    // A single edge tile too few is refused on construction, even for a grid of one cell.
    set->m_Terrains[1].m_Edges.pop_back();
    EXPECT_THROW(TileGrid(set, "g"), std::runtime_error);
}

}  // namespace
}  // namespace ebrin
