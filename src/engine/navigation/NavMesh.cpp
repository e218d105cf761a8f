/*
 * Answers where one can walk on a map by putting Detour queries to NavTiles. Each of the four
 * queries first finds the polygon under its start with FindFooting, and finding none means off the
 * mesh. FindPath tries a straight Raycast, then searches polygons, turns them into corners and
 * lets CutCorners drop the needless ones. SetCarvings alone changes the ground, and raises the
 * revision by which a walker notices.
 */
#include "engine/navigation/NavMesh.h"

#include <cfloat>

#include "engine/navigation/backend/NavTiles.h"

namespace ebrin {
namespace {

constexpr int kMaxPathPolygons = 1024;
constexpr int kMaxPathCorners = 256;
constexpr int kMaxSlidePolygons = 16;
constexpr float kFarthestPoint = 1e6f;

const dtQueryFilter kAnyGround;

/// A point as Detour takes it: the map lies in its plane y = 0.
struct DetourPoint {
    DetourPoint(Vec2 point = {}) : m_Xyz{point.x, 0, point.y} {}

    Vec2 OnMap() const { return {m_Xyz[0], m_Xyz[2]}; }

    float m_Xyz[3];
};

struct Footing {
    dtPolyRef m_Polygon = 0;
    DetourPoint m_Point;
};

bool IsWithinReason(Vec2 point) {
    // NaN fails this comparison, so points that are not finite are refused too.
    return glm::length(point) < kFarthestPoint;
}

std::optional<Footing> FindFooting(const NavTiles& tiles, Vec2 point, float maxDistance = NavMesh::kSnapDistance) {
    if (!IsWithinReason(point) || !(maxDistance >= 0)) return std::nullopt;
    // Detour visits every tile position in the box, on the map or not, so the box is kept near the map.
    const Vec2 nearby = tiles.Bounds().ClosestPoint(point);
    const Vec2 reach = glm::min(Vec2(maxDistance), tiles.Bounds().Size());
    const float extents[] = {reach.x, 1, reach.y};

    Footing footing;
    tiles.Query().findNearestPoly(DetourPoint(nearby).m_Xyz, extents, &kAnyGround, &footing.m_Polygon,
                                  footing.m_Point.m_Xyz);
    // The search box is square and its centre may have been moved to the map, so the true distance
    // is checked again: with a limit of 0.5, ground found at an offset of (0.4, 0.4) is 0.57 away
    // and is refused.
    if (!footing.m_Polygon || glm::distance(point, footing.m_Point.OnMap()) > maxDistance) return std::nullopt;
    return footing;
}

}  // namespace

NavMesh::NavMesh(AssetRef<const NavMeshData> data) : m_Tiles(std::make_unique<NavTiles>(std::move(data))) {}

// Defined here because the header only declares NavTiles, and unique_ptr needs the whole type to
// delete it.
NavMesh::~NavMesh() = default;

std::optional<NavHit> NavMesh::SamplePosition(Vec2 point, float maxDistance) const {
    const auto footing = FindFooting(*m_Tiles, point, maxDistance);
    if (!footing) return std::nullopt;
    const Vec2 found = footing->m_Point.OnMap();
    return NavHit{found, {}, glm::distance(point, found)};
}

std::optional<NavHit> NavMesh::Raycast(Vec2 from, Vec2 to) const {
    const auto start = FindFooting(*m_Tiles, from);
    if (!start || !IsWithinReason(to)) return NavHit{from};

    dtRaycastHit hit{};
    m_Tiles->Query().raycast(start->m_Polygon, start->m_Point.m_Xyz, DetourPoint(to).m_Xyz, &kAnyGround, 0, &hit);
    // Detour leaves FLT_MAX when no wall is met. Otherwise `t` is the fraction of the way walked:
    // 0.25 on the way from (0, 0) to (8, 0) stops at (2, 0).
    if (hit.t == FLT_MAX) return std::nullopt;
    const Vec2 stop = Lerp(start->m_Point.OnMap(), to, hit.t);
    return NavHit{stop, {hit.hitNormal[0], hit.hitNormal[2]}, glm::distance(from, stop)};
}

NavPath NavMesh::FindPath(Vec2 from, Vec2 to, float reach) const {
    const auto start = FindFooting(*m_Tiles, from);
    auto end = FindFooting(*m_Tiles, to);
    // The wider search runs only for an end that is not already on the mesh.
    if (!end) end = FindFooting(*m_Tiles, to, reach);
    if (!start || !end) return {};
    const Vec2 first = start->m_Point.OnMap();
    const Vec2 last = end->m_Point.OnMap();
    if (!Raycast(first, last)) return {{first, last}, NavPathStatus::Complete};

    const dtNavMeshQuery& query = m_Tiles->Query();
    dtPolyRef polygons[kMaxPathPolygons];
    int polygonCount = 0;
    query.findPath(start->m_Polygon, end->m_Polygon, start->m_Point.m_Xyz, end->m_Point.m_Xyz, &kAnyGround, polygons,
                   &polygonCount, kMaxPathPolygons);
    if (polygonCount == 0) return {};

    float corners[kMaxPathCorners][3];
    int cornerCount = 0;
    query.findStraightPath(start->m_Point.m_Xyz, end->m_Point.m_Xyz, polygons, polygonCount, corners[0], nullptr,
                           nullptr, &cornerCount, kMaxPathCorners);
    if (cornerCount == 0) return {};

    // When the end cannot be reached, or the polygon buffer fills up, the last polygon is not the
    // end's. A full corner buffer counts as partial too, since the rest may have been cut off.
    const bool arrives = polygons[polygonCount - 1] == end->m_Polygon && cornerCount < kMaxPathCorners;
    NavPath path{{}, arrives ? NavPathStatus::Complete : NavPathStatus::Partial};
    for (int i = 0; i < cornerCount; ++i) path.m_Corners.emplace_back(corners[i][0], corners[i][2]);
    CutCorners(path.m_Corners);
    return path;
}

// The search bends at tile corners even on open ground; a walker should bend only around something.
void NavMesh::CutCorners(std::vector<Vec2>& corners) const {
    // A ray that begins or ends exactly on an edge may graze it, so both ends are drawn in a little.
    constexpr float kInset = 0.01f;
    // `i` moves on only past a corner that stays. With A, B, C, D and a clear way from A to C, B
    // goes and A to D is tried next. The first and last corners are never removed.
    for (std::size_t i = 1; i + 1 < corners.size();) {
        const Vec2 inset = Normalized(corners[i + 1] - corners[i - 1]) * kInset;
        if (Raycast(corners[i - 1] + inset, corners[i + 1] - inset)) {
            ++i;
        } else {
            corners.erase(corners.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

Vec2 NavMesh::Slide(Vec2 from, Vec2 to) const {
    const auto start = FindFooting(*m_Tiles, from);
    if (!start || !IsWithinReason(to)) return from;

    // Begins as the start, so that the result is still a point on the mesh if Detour writes none.
    DetourPoint end = start->m_Point;
    dtPolyRef visited[kMaxSlidePolygons];
    int visitedCount = 0;
    m_Tiles->Query().moveAlongSurface(start->m_Polygon, start->m_Point.m_Xyz, DetourPoint(to).m_Xyz, &kAnyGround,
                                      end.m_Xyz, visited, &visitedCount, kMaxSlidePolygons);
    return end.OnMap();
}

void NavMesh::SetCarvings(std::vector<NavCarving> carvings) {
    // Dropped before the comparison, because a box with a NaN differs even from itself and would
    // make every call look like a change.
    std::erase_if(carvings, [](const NavCarving& box) {
        return !IsWithinReason(box.m_Center) || !IsWithinReason(box.m_Size) || !std::isfinite(box.m_Degrees);
    });
    if (carvings == m_Carvings) return;

    std::vector<NavCarving> changed;
    // Collects new boxes and vanished ones alike. A box that moves is listed twice, at its old
    // place, which must be restored, and at its new one, which must be cut.
    const auto addThoseOnlyIn = [&](const auto& these, const auto& others) {
        for (const NavCarving& box : these) {
            if (std::ranges::find(others, box) == others.end()) changed.push_back(box);
        }
    };
    addThoseOnlyIn(carvings, m_Carvings);
    addThoseOnlyIn(m_Carvings, carvings);
    m_Carvings = std::move(carvings);
    m_Tiles->Recarve(changed, m_Carvings);
    ++m_Revision;
}

}  // namespace ebrin
