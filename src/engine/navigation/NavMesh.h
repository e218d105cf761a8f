#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Math.h"

namespace ebrin {

class NavMeshData;
class NavTiles;

enum class NavPathStatus : std::uint8_t { Complete, Partial, Invalid };

struct NavPath {
    /// From the start to the end, or to the nearest that a partial path gets. Empty for an invalid one.
    std::vector<Vec2> m_Corners;
    NavPathStatus m_Status = NavPathStatus::Invalid;
};

struct NavHit {
    Vec2 m_Position;
    /// Of the edge that stopped a ray; zero otherwise.
    Vec2 m_Normal;
    float m_Distance = 0;
};

/// A box cut out of a mesh.
struct NavCarving {
    Vec2 m_Center;
    Vec2 m_Size;
    /// Counter-clockwise.
    float m_Degrees = 0;

    bool operator==(const NavCarving&) const = default;
};

/// Where one can walk on one map. It needs no scene, and serves one thread. Points that are not finite, or far from
/// any ground, are simply not on it.
class NavMesh {
public:
    /// How far off the mesh a point may be and still count as on it.
    static constexpr float kSnapDistance = 0.5f;

    explicit NavMesh(AssetRef<const NavMeshData> data);
    ~NavMesh();

    /// The nearest point of the mesh.
    std::optional<NavHit> SamplePosition(Vec2 point, float maxDistance = kSnapDistance) const;

    /// Where a straight walk would leave the mesh; nothing when the way is clear. One that starts off it ends at once.
    std::optional<NavHit> Raycast(Vec2 from, Vec2 to) const;

    /// Invalid when the start is off the mesh, or the end farther from it than `reach`.
    NavPath FindPath(Vec2 from, Vec2 to, float reach = kSnapDistance) const;

    /// Where a short step ends when it slides along the edges it meets.
    Vec2 Slide(Vec2 from, Vec2 to) const;

    /// Cuts these boxes out, widened by the mesh's clearance, and restores what earlier ones had cut.
    void SetCarvings(std::vector<NavCarving> carvings);

    /// Changes whenever the ground does.
    std::uint32_t Revision() const { return m_Revision; }

private:
    void CutCorners(std::vector<Vec2>& corners) const;

    std::unique_ptr<NavTiles> m_Tiles;
    std::vector<NavCarving> m_Carvings;
    std::uint32_t m_Revision = 0;
};

}  // namespace ebrin
