/*
 * Turns walkable cells into Detour polygons, in square tiles. The constructor fills the whole mesh
 * uncarved, and Recarve later replaces the tiles that a changed carving touches. Each build starts
 * again from the baked cells: a short-lived TileBuilder reads them, marks the carved ones as
 * unwalkable, then derives regions, contours and polygons and hands the finished tile to the mesh.
 * Carvings therefore never pile up in a tile, and a rebuild has to be given the full current set,
 * not just the new ones.
 */
#include "engine/navigation/backend/NavTiles.h"

#include <new>

#include <DetourNavMeshBuilder.h>
#include <DetourTileCacheBuilder.h>

#include "engine/core/Log.h"

namespace ebrin {
namespace {

// Detour's layer header keeps width and height in one byte each, so this cannot exceed 255.
constexpr int kTileCells = 64;
constexpr float kTileSize = kTileCells * NavMeshData::kCellSize;
// Takes 10 bits of a polygon reference. With Detour's default 32-bit references at least 10 more
// must remain for the salt, so the mesh can have at most 4096 tiles before its init fails.
constexpr int kMaxPolygonsPerTile = 1024;
constexpr int kSearchNodes = 8192;
constexpr float kOutlineErrorInCells = 1;

/// The working memory in which one tile's cells become polygons.
class TileBuilder {
public:
    TileBuilder(const NavMeshData& data, Vec2i tile, const Rect& bounds)
        : m_Data(data), m_Tile(tile), m_Bounds(bounds), m_Min{bounds.m_Min.x, 0, bounds.m_Min.y} {
        // Detour's build steps take the grid size from this header, not from the arrays.
        m_Header.width = m_Header.height = kTileCells;
        for (int y = 0; y < kTileCells; ++y) {
            for (int x = 0; x < kTileCells; ++x) ReadCell(x, y);
        }
    }

    ~TileBuilder() {
        dtFreeTileCacheContourSet(&m_Allocator, m_Contours);
        dtFreeTileCachePolyMesh(&m_Allocator, m_Polygons);
    }

    // Blocks the cells whose centres lie in the turned box after it has grown by the clearance on
    // every side. With size 2 and clearance 0.5, that reaches 1.5 from the middle. It must run
    // before AddTo, which derives the regions from the areas marked here.
    void Carve(const NavCarving& carving) {
        // Detour adds half a cell to every side, and wants the turn in this form.
        const Vec2 half = glm::abs(carving.m_Size) * 0.5f + m_Data.Clearance() - NavMeshData::kCellSize * 0.5f;
        const float halfTurn = -0.5f * glm::radians(carving.m_Degrees);
        const float cosine = std::cos(halfTurn);
        // These are half the sine and half the cosine of the carving's angle: 0 degrees gives {0,
        // 0.5} and 90 degrees gives {0.5, 0}.
        const float turn[] = {cosine * std::sin(-halfTurn), cosine * cosine - 0.5f};
        // Detour compares bare cell indices with the centre. Moving the centre back by half a cell
        // makes it test cell centres, so cell 3 counts as 3.5.
        const Vec2 middle = carving.m_Center - NavMeshData::kCellSize * 0.5f;
        const float center[] = {middle.x, 0, middle.y};
        // All heights are 0, so a vertical reach of 1 includes every cell.
        const float extents[] = {half.x, 1, half.y};
        dtMarkBoxArea(m_Layer, m_Min, NavMeshData::kCellSize, 1, center, extents, turn, DT_TILECACHE_NULL_AREA);
    }

    /// False when the ground is too intricate for one tile. One without ground adds nothing.
    bool AddTo(dtNavMesh& mesh) {
        if (dtStatusFailed(dtBuildTileCacheRegions(&m_Allocator, m_Layer, 0))) return false;
        // BuildTile has already removed the former tile, so success without adding one leaves the
        // place empty, as fully carved ground should be.
        if (m_Layer.regCount == 0) return true;
        // The polygon limit is the one the mesh was initialised with; a higher index would not fit
        // into a polygon reference.
        if (dtStatusFailed(dtBuildTileCacheContours(&m_Allocator, m_Layer, 0, kOutlineErrorInCells, *m_Contours)) ||
            dtStatusFailed(dtBuildTileCachePolyMesh(&m_Allocator, *m_Contours, *m_Polygons)) ||
            m_Polygons->npolys > kMaxPolygonsPerTile) {
            return false;
        }
        if (m_Polygons->npolys == 0) return true;

        // Detour's query filter passes only polygons that share a flag with its include mask, and
        // the builder leaves the flags at 0, which would shut every path out.
        std::fill_n(m_Polygons->flags, m_Polygons->npolys, 1);
        dtNavMeshCreateParams description = Describe();
        unsigned char* bytes = nullptr;
        int size = 0;
        if (!dtCreateNavMeshData(&description, &bytes, &size)) return false;
        // With this flag the mesh owns the bytes once the tile is added and frees them on removal.
        // After a failure they are still ours to free.
        if (dtStatusSucceed(mesh.addTile(bytes, size, DT_TILE_FREE_DATA, 0, nullptr))) return true;
        dtFree(bytes);
        return false;
    }

private:
    // Also asks about cells beyond the grid: at tile 0, x 0 the left neighbour is -1, and the last
    // tiles can extend past the baked cells. Links follow the baked ground, and carving changes
    // only the areas.
    void ReadCell(int x, int y) {
        const int gridX = m_Tile.x * kTileCells + x;
        const int gridY = m_Tile.y * kTileCells + y;
        if (!m_Data.IsWalkable(gridX, gridY)) return;
        m_Areas[y * kTileCells + x] = DT_TILECACHE_WALKABLE_AREA;

        // The low four bits link a cell to its neighbours in the tile, the high four to those in the next tile.
        constexpr int kStepX[] = {-1, 0, 1, 0};
        // Sides are numbered as Detour numbers its directions: -x, +y, +x, -y. Another order would
        // join the wrong edges.
        constexpr int kStepY[] = {0, 1, 0, -1};
        for (int side = 0; side < 4; ++side) {
            if (!m_Data.IsWalkable(gridX + kStepX[side], gridY + kStepY[side])) continue;
            const int nextX = x + kStepX[side];
            const int nextY = y + kStepY[side];
            const bool inside = nextX >= 0 && nextY >= 0 && nextX < kTileCells && nextY < kTileCells;
            // At x = 63 the right neighbour is outside, so side 2 sets bit 6 (64); at x = 62 it
            // sets bit 2 (4).
            m_Links[y * kTileCells + x] |= 1 << (inside ? side : side + 4);
        }
    }

    // The pointers still belong to m_Polygons, so the result is usable only while this builder
    // lives. Fields not named stay zero, which also means that no bounding volume tree is built.
    dtNavMeshCreateParams Describe() const {
        return {.verts = m_Polygons->verts,
                .vertCount = m_Polygons->nverts,
                .polys = m_Polygons->polys,
                .polyFlags = m_Polygons->flags,
                .polyAreas = m_Polygons->areas,
                .polyCount = m_Polygons->npolys,
                .nvp = DT_VERTS_PER_POLYGON,
                .tileX = m_Tile.x,
                .tileY = m_Tile.y,
                .bmin = {m_Bounds.m_Min.x, 0, m_Bounds.m_Min.y},
                .bmax = {m_Bounds.m_Max.x, 1, m_Bounds.m_Max.y},
                .cs = NavMeshData::kCellSize,
                .ch = 1};
    }

    using CellBytes = unsigned char[kTileCells * kTileCells];

    const NavMeshData& m_Data;
    Vec2i m_Tile;
    Rect m_Bounds;
    float m_Min[3];
    // Zero is Detour's null area, so a cell is blocked until ReadCell opens it. The heights stay
    // zero because the ground is flat.
    CellBytes m_Heights{}, m_Areas{}, m_Links{}, m_Regions{};
    dtTileCacheLayerHeader m_Header{};
    // Points into this object's own arrays, so a builder must not be copied or moved.
    dtTileCacheLayer m_Layer{&m_Header, 0, m_Heights, m_Areas, m_Links, m_Regions};
    dtTileCacheAlloc m_Allocator;
    // Both are allocated through m_Allocator while the members are initialised, so they have to be
    // declared after it.
    dtTileCacheContourSet* m_Contours = dtAllocTileCacheContourSet(&m_Allocator);
    dtTileCachePolyMesh* m_Polygons = dtAllocTileCachePolyMesh(&m_Allocator);
};

}  // namespace

// The tile count rounds up: 130 cells need (130 + 63) / 64 = 3 tiles. The bounds can therefore
// reach past the baked cells.
NavTiles::NavTiles(AssetRef<const NavMeshData> data)
    : m_Data(std::move(data)),
      m_TileCount((m_Data->Cells() + kTileCells - 1) / kTileCells),
      m_Bounds(Rect::FromSize(m_Data->Origin(), Vec2(m_TileCount) * kTileSize)) {
    const dtNavMeshParams layout{{m_Bounds.m_Min.x, 0, m_Bounds.m_Min.y},
                                 kTileSize,
                                 kTileSize,
                                 m_TileCount.x * m_TileCount.y,
                                 kMaxPolygonsPerTile};
    // The query keeps a pointer to m_Mesh, so the mesh is initialised first and must stay at its
    // address.
    if (dtStatusFailed(m_Mesh.init(&layout)) || dtStatusFailed(m_Query.init(&m_Mesh, kSearchNodes))) {
        throw std::bad_alloc();
    }
    for (int y = 0; y < m_TileCount.y; ++y) {
        for (int x = 0; x < m_TileCount.x; ++x) BuildTile({x, y}, {});
    }
}

void NavTiles::Recarve(std::span<const NavCarving> changed, std::span<const NavCarving> carvings) {
    for (Vec2i tile; tile.y < m_TileCount.y; ++tile.y) {
        for (tile.x = 0; tile.x < m_TileCount.x; ++tile.x) {
            const auto touches = [&](const NavCarving& carving) { return Touches(carving, tile); };
            // A tile that a carving has left is rebuilt only if the carving's former shape is in
            // `changed`, so a move needs both the old and the new one there.
            if (std::ranges::any_of(changed, touches)) BuildTile(tile, carvings);
        }
    }
}

Rect NavTiles::TileBounds(Vec2i tile) const {
    return Rect::FromSize(m_Bounds.m_Min + Vec2(tile) * kTileSize, Vec2(kTileSize));
}

// Tests an upright square as wide as the grown box's diagonal, which covers the box at any angle.
// Size 2 by 3 with clearance 0.5 grows to 3 by 4, giving a side of 5. It may accept a tile that
// the box misses, but not the reverse.
bool NavTiles::Touches(const NavCarving& carving, Vec2i tile) const {
    const float diagonal = glm::length(glm::abs(carving.m_Size) + 2 * m_Data->Clearance());
    return Rect::FromCenter(carving.m_Center, Vec2(diagonal)).Overlaps(TileBounds(tile));
}

void NavTiles::BuildTile(Vec2i tile, std::span<const NavCarving> carvings) {
    // Detour refuses to add a tile where one already stands. Removal also makes polygon references
    // into the old tile invalid.
    if (const dtTileRef old = m_Mesh.getTileRefAt(tile.x, tile.y, 0)) m_Mesh.removeTile(old, nullptr, nullptr);

    const Rect bounds = TileBounds(tile);
    TileBuilder builder(*m_Data, tile, bounds);
    for (const NavCarving& carving : carvings) {
        if (Touches(carving, tile)) builder.Carve(carving);
    }
    // On failure the tile stays empty, since the old one is already gone.
    if (!builder.AddTo(m_Mesh)) {
        Log::Error("The ground of '{}' is too intricate near ({}, {})", m_Data->Name(), bounds.Center().x,
                   bounds.Center().y);
    }
}

}  // namespace ebrin
