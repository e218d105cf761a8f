/*
 * Turns rows of symbols into a grid of terrain indexes and draws the cells that show, one terrain
 * after another. Draw divides by frame counts and indexes sprite lists on the strength of the
 * checks made in the constructor. Terrains with edges are drawn half a cell off, by the corners
 * they hold, and square ones cell by cell; both find their sprite through TileOf.
 */
#include "engine/render/tiles/TileGrid.h"

#include <fmt/core.h>

#include "engine/core/Strings.h"
#include "engine/scene/format/Bind.h"

namespace ebrin {
namespace {

// The sum of the corner bits 1, 2, 4 and 8. The sums 1 to 14 are the partly covered tiles, hence
// the 14 edges.
constexpr int kAllCorners = 15;

struct Ground {
    AssetRef<TileSet> m_Set;
    std::string m_Rows;
    FIELDS(Ground, m_Set, m_Rows)
};

// A negative frame count becomes 0 and is refused, which keeps the divisions in TileOf and Draw
// from dividing by zero.
void CheckTerrain(const Terrain& terrain) {
    const auto frames = static_cast<std::size_t>(std::max(terrain.m_FrameCount, 0));
    const bool fillsFit = frames > 0 && !terrain.m_Fills.empty() && terrain.m_Fills.size() % frames == 0;
    if (fillsFit && (terrain.m_Edges.empty() || terrain.m_Edges.size() == frames * (kAllCorners - 1))) return;
    throw ContentError(
        fmt::format("Terrain \"{}\" needs at least 1 fill and 0 or 14 edges for each frame", terrain.m_Symbol));
}

int TerrainOfSymbol(const TileSet& set, char symbol) {
    if (symbol == TileGrid::kNothing) return -1;
    const auto found = std::ranges::find(set.m_Terrains, std::string(1, symbol), &Terrain::m_Symbol);
    if (found == set.m_Terrains.end()) throw ContentError(fmt::format("The tile set has no terrain \"{}\"", symbol));
    return static_cast<int>(found - set.m_Terrains.begin());
}

/// Shows no rows or diagonals, however few the fills.
std::uint32_t ScatterOf(std::uint32_t x, std::uint32_t y) {
    // Unsigned products wrap, so any coordinates will do. The high half is kept because the low
    // bits of a product depend only on the low bits of its factors.
    const std::uint32_t mixed = x * 0x9E3779B1u + y * 0x85EBCA77u;
    return (mixed ^ mixed >> 15) * 0x2C1B3C6Du >> 16;
}

// Frames of one tile lie side by side. With 2 frames, corners 3 and frame 1 give edge (3 - 1) * 2
// + 1 = 5; 6 fills make 3 tiles, and the third at frame 1 is fill 5.
const Sprite* TileOf(const Terrain& terrain, int corners, int x, int y, std::size_t frame) {
    const std::size_t frames = terrain.m_FrameCount;
    if (corners != kAllCorners) return terrain.m_Edges[(corners - 1) * frames + frame].get();
    return terrain.m_Fills[ScatterOf(x, y) % (terrain.m_Fills.size() / frames) * frames + frame].get();
}

}  // namespace

TileGrid::TileGrid(AssetRef<const TileSet> set, std::string_view rows) : m_Set(std::move(set)) {
    const std::vector<std::string_view> lines = Words(rows);
    // No terrain counts as used then, so Draw never reaches TerrainAt, whose clamp needs at least
    // one cell.
    if (lines.empty()) return;
    m_Size = {lines.front().size(), lines.size()};
    // Text starts with the top row but y points up, so the last row is stored first.
    for (std::size_t row = lines.size(); row-- > 0;) {
        if (lines[row].size() != lines.front().size()) {
            throw ContentError(fmt::format("Row {} of the tile map is not as long as the first", row + 1));
        }
        for (const char symbol : lines[row]) m_Cells.push_back(TerrainOfSymbol(*m_Set, symbol));
    }
    // Unused terrains are checked too. The indexes are gathered in rising order, which is what
    // makes Draw put later terrains on top.
    for (int index = 0; index < std::ssize(m_Set->m_Terrains); ++index) {
        CheckTerrain(m_Set->m_Terrains[index]);
        if (std::ranges::find(m_Cells, index) != m_Cells.end()) m_UsedTerrains.push_back(index);
    }
}

// The new grid is built in full before it is assigned, so content that throws leaves the old one
// in place.
void TileGrid::Bind(const DataNode& node, BindContext& context) {
    Ground ground;
    BindFields(ground, node, context);
    if (!ground.m_Set) throw ContentError("The tile map names no tile set");
    *this = TileGrid(ground.m_Set, ground.m_Rows);
}

int TileGrid::TerrainAt(int x, int y) const {
    return m_Cells[std::clamp(y, 0, m_Size.y - 1) * m_Size.x + std::clamp(x, 0, m_Size.x - 1)];
}

/// Of the tile around a cell's bottom left corner. A terrain goes on under later ones, so no gap opens between them.
int TileGrid::CornersAround(int x, int y, int terrain) const {
    int corners = 0;
    bool isPresent = false;
    int bit = 1;
    // The order matches the bits: top left, top right, bottom left, bottom right. For terrain 1,
    // cells holding 0, 1, 0 and 2 give 2 + 8 = 10.
    for (const int found : {TerrainAt(x - 1, y), TerrainAt(x, y), TerrainAt(x - 1, y - 1), TerrainAt(x, y - 1)}) {
        if (found >= terrain) corners |= bit;
        isPresent |= found == terrain;
        bit <<= 1;
    }
    return isPresent ? corners : 0;
}

/// For a terrain with square edges, which also lies under the soft edge of a later neighbour.
bool TileGrid::ShowsInCell(int x, int y, int terrain) const {
    const int own = TerrainAt(x, y);
    // The first test must come first: it also catches a bare cell, whose -1 is no index.
    if (own <= terrain || m_Set->m_Terrains[own].m_Edges.empty()) return own == terrain;
    return CornersAround(x, y, terrain) || CornersAround(x + 1, y, terrain) || CornersAround(x, y + 1, terrain) ||
           CornersAround(x + 1, y + 1, terrain);
}

void TileGrid::Draw(DrawList& list, const Brush& brush, double time) const {
    const Affine& placement = brush.m_Placement;
    // Tiles that are half a cell off stick out beyond the border and are cut here.
    list.PushClip(placement.Bounds({{}, m_Size}));
    const Vec2 origin = placement.InversePoint({});
    const Affine inverse{placement.InversePoint(placement.m_Origin + Vec2(1, 0)),
                         placement.InversePoint(placement.m_Origin + Vec2(0, 1)), origin};
    const Rect shown = inverse.Bounds(list.Clip());
    const Vec2i first = glm::max(Vec2i(FloorToInt(shown.m_Min.x), FloorToInt(shown.m_Min.y)), 0);
    // The last column and row are included, for tiles half a cell off: if 5.6 is the right end of
    // the view, tile 6 covers 5.5 to 6.5.
    const Vec2i last = glm::min(Vec2i(CeilToInt(shown.m_Max.x), CeilToInt(shown.m_Max.y)), m_Size);

    for (const int index : m_UsedTerrains) {
        const Terrain& terrain = m_Set->m_Terrains[index];
        const bool isSquare = terrain.m_Edges.empty();
        const std::size_t frame = TruncateToInt<std::size_t>(time * terrain.m_FramesPerSecond) % terrain.m_FrameCount;
        for (int y = first.y; y <= last.y; ++y) {
            for (int x = first.x; x <= last.x; ++x) {
                const int corners = isSquare ? ShowsInCell(x, y, index) * kAllCorners : CornersAround(x, y, index);
                const Sprite* tile = corners != 0 ? TileOf(terrain, corners, x, y, frame) : nullptr;
                if (tile) list.AddSprite(*tile, Rect::FromSize(Vec2(x, y) - (isSquare ? 0 : 0.5f), Vec2(1)), brush);
            }
        }
    }
    list.PopClip();
}

}  // namespace ebrin
