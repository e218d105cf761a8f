#pragma once

#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Fields.h"

namespace ebrin {

class Sprite;

/// One kind of ground.
struct Terrain {
    /// The character that stands for it in a map's rows.
    std::string m_Symbol;
    /// Whole tiles. Each place picks one, always the same; name a tile twice to see more of it.
    std::vector<AssetRef<Sprite>> m_Fills;
    /// The fourteen tiles, numbered from 1, that it covers only in part, by the sum of the corners it holds: top left
    /// 1, top right 2, bottom left 4, bottom right 8. Without them its edges are square.
    std::vector<AssetRef<Sprite>> m_Edges;
    /// Above 1, each tile of the two lists is that many sprites in a row.
    int m_FrameCount = 1;
    float m_FramesPerSecond = 3;
    FIELDS(Terrain, m_Symbol, m_Fills, m_Edges, m_FrameCount, m_FramesPerSecond)
};

/// The legend of tile maps. Where terrains meet, a later one lies over an earlier one.
struct TileSet : Asset {
    std::vector<Terrain> m_Terrains;
    FIELDS(TileSet, m_Terrains)
};

}  // namespace ebrin
