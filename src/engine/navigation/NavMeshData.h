#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Math.h"

namespace ebrin {

/// A closed outline on the map, which need not be convex.
struct NavShape {
    std::vector<Vec2> m_Outline;
    bool m_Walkable = true;
};

/// The baked ground of a map: the cells in which a walker's centre may stand. A NavMesh is built from it.
class NavMeshData : public Asset {
public:
    static constexpr char kPackedKind[] = "navigation";
    static constexpr float kCellSize = 0.125f;
    static constexpr int kMaxCellsPerSide = 4096;

    /// The walkable shapes less the others, shrunk by `clearance`. Throws when they make no map, or too large a one.
    static AssetRef<NavMeshData> Bake(std::span<const NavShape> shapes, float clearance);

    /// Throws on anything that Encode() would not have written.
    static AssetRef<NavMeshData> Decode(std::string_view bytes);
    std::string Encode() const;

    Vec2 Origin() const { return Vec2(m_FirstCell) * kCellSize; }
    Vec2i Cells() const { return m_Cells; }
    float Clearance() const { return m_Clearance; }

    /// False outside the grid.
    bool IsWalkable(int x, int y) const;

private:
    Vec2i m_FirstCell;
    Vec2i m_Cells;
    float m_Clearance = 0;
    std::string m_Bits;
};

}  // namespace ebrin
