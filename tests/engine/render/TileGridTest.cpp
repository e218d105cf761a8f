#include <gmock/gmock.h>

#include "engine/platform/Window.h"
#include "engine/render/tiles/TileGrid.h"
#include "tests/support/Pictures.h"

namespace ebrin {
namespace {

/// Square water that turns from blue to white, under grass whose edge tiles are red in the corners that it holds.
AssetRef<TileSet> Shore() {
    Terrain grass{"g", {Pictures::SpriteOf({"G"})}};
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
    EXPECT_EQ(drawnAt(0), (Pictures::Rows{"GGGRBB...", "GRRRBB...", "GRBBBBBB.", "GRBBBBBB."}));
    EXPECT_EQ(drawnAt(1.5)[3], "GRWWWWWW.");
}

TEST(TileGrid, RefusesRaggedRowsUnknownSymbolsAndMissingTiles) {
    const auto set = Shore();
    EXPECT_THROW(TileGrid(set, "gg g"), std::runtime_error);
    EXPECT_THROW(TileGrid(set, "gx"), std::runtime_error);
    set->m_Terrains[1].m_Edges.pop_back();
    EXPECT_THROW(TileGrid(set, "g"), std::runtime_error);
}

}  // namespace
}  // namespace ebrin
