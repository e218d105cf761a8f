#pragma once

#include <string_view>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/tiles/TileSet.h"

namespace ebrin {

class BindContext;
struct DataNode;

/// Ground made of square cells, one unit wide, from the origin up and to the right.
///
/// A terrain with edge tiles is drawn on a second grid, half a cell off: each of those tiles touches four cells, and
/// which of them hold the terrain tells the tile. That way fourteen pictures make every coast and corner.
class TileGrid {
public:
    /// Leaves a cell bare.
    static constexpr char kNothing = '_';

    TileGrid() = default;

    /// `rows` are separated by blanks, the top one first. Throws ContentError when they differ in length or hold a
    /// character that the set does not know, and when a terrain has the wrong number of sprites.
    TileGrid(AssetRef<const TileSet> set, std::string_view rows);

    /// Content writes a grid as the fields `set` and `rows`.
    void Bind(const DataNode& node, BindContext& context);

    Vec2i Size() const { return m_Size; }

    /// Adds the tiles that show within the list's clip, as they look at `time`.
    void Draw(DrawList& list, const Brush& brush, double time) const;

private:
    /// The index of the terrain, or -1. Beyond the border the nearest cell goes on.
    int TerrainAt(int x, int y) const;
    int CornersAround(int x, int y, int terrain) const;
    bool ShowsInCell(int x, int y, int terrain) const;

    AssetRef<const TileSet> m_Set;
    Vec2i m_Size;
    std::vector<int> m_Cells;
    std::vector<int> m_UsedTerrains;
};

}  // namespace ebrin
