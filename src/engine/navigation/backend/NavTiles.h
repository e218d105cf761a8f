#pragma once

#include <span>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshData.h"

namespace ebrin {

/// The polygons of a NavMesh, made from the baked cells one tile at a time so that carving rebuilds only a few.
class NavTiles {
public:
    explicit NavTiles(AssetRef<const NavMeshData> data);

    const dtNavMeshQuery& Query() const { return m_Query; }
    const Rect& Bounds() const { return m_Bounds; }

    /// Rebuilds the tiles that any of `changed` touches, with `carvings` cut out.
    void Recarve(std::span<const NavCarving> changed, std::span<const NavCarving> carvings);

private:
    Rect TileBounds(Vec2i tile) const;
    bool Touches(const NavCarving& carving, Vec2i tile) const;
    void BuildTile(Vec2i tile, std::span<const NavCarving> carvings);

    AssetRef<const NavMeshData> m_Data;
    Vec2i m_TileCount;
    Rect m_Bounds;
    dtNavMesh m_Mesh;
    dtNavMeshQuery m_Query;
};

}  // namespace ebrin
