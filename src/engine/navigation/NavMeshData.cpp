/*
 * Bakes navigation shapes into a grid with one bit for each cell, and turns that grid into bytes
 * and back. Bake lays a flat Recast floor over the bounds of the walkable shapes, marks the shapes
 * on it, shrinks the ground by the clearance and gathers the bits. Encode writes a GridHeader and
 * then the bits; Decode, which the registered decoder calls, reads them in the same layout. Both
 * Bake and Decode pass through CheckGrid, so the limits on size and clearance hold either way.
 */
#include "engine/navigation/NavMeshData.h"

#include <cstring>
#include <stdexcept>

#include <Recast.h>

#include "engine/content/AssetDecoder.h"

namespace ebrin {
namespace {

constexpr float kMaxClearance = 4;
constexpr float kMaxMapCoordinate = 10000;

// Copied to and from the packed bytes as it lies in memory, so the order and width of its fields
// are the format; changing them makes existing data unreadable.
struct GridHeader {
    static constexpr std::uint32_t kMagic = 0x3156414E;  // "NAV1"

    std::uint32_t m_Magic = kMagic;
    std::int32_t m_FirstX = 0;
    std::int32_t m_FirstY = 0;
    std::int32_t m_Width = 0;
    std::int32_t m_Height = 0;
    float m_Clearance = 0;
};

void CheckGrid(Vec2i cells, float clearance) {
    if (std::min(cells.x, cells.y) <= 0 || std::max(cells.x, cells.y) > NavMeshData::kMaxCellsPerSide) {
        throw std::runtime_error("the navigation mesh is empty or too large");
    }
    if (!(clearance >= 0 && clearance <= kMaxClearance)) throw std::runtime_error("the clearance is out of range");
}

std::size_t BytesForCells(Vec2i cells) {
    // Rounded up to whole bytes: 10 by 5 cells are 50 bits, and (50 + 7) / 8 = 7 bytes.
    return (static_cast<std::size_t>(cells.x) * cells.y + 7) / 8;
}

Rect WalkableBounds(std::span<const NavShape> shapes) {
    // Starts inside out, so that the first walkable point sets both corners. Without one it stays
    // reversed, the cell counts come out negative, and CheckGrid throws.
    Rect bounds{Vec2(kMaxMapCoordinate), Vec2(-kMaxMapCoordinate)};
    for (const NavShape& shape : shapes) {
        for (Vec2 point : shape.m_Outline) {
            if (!(glm::length(point) < kMaxMapCoordinate))
                throw std::runtime_error("a navigation shape is off the map");
            if (shape.m_Walkable) bounds = {glm::min(bounds.m_Min, point), glm::max(bounds.m_Max, point)};
        }
    }
    return bounds;
}

/// A flat floor with one span in each cell, so that a span's index is its cell's.
void LayFloor(rcContext& context, Vec2 origin, Vec2i cells, unsigned char area, rcCompactHeightfield& floor) {
    constexpr int kHeadroom = 3;
    const Vec2 end = origin + Vec2(cells) * NavMeshData::kCellSize;
    const float min[] = {origin.x, 0, origin.y};
    const float max[] = {end.x, kHeadroom, end.y};
    rcHeightfield field;
    bool built = rcCreateHeightfield(&context, field, cells.x, cells.y, min, max, NavMeshData::kCellSize, 1);
    for (int cell = 0; built && cell < cells.x * cells.y; ++cell) {
        // Recast leaves spans of the null area out of the compact floor, so `area` must be another
        // one for span and cell indices to agree.
        built = rcAddSpan(&context, field, cell % cells.x, cell / cells.x, 0, 1, area, 0);
    }
    if (!built || !rcBuildCompactHeightfield(&context, kHeadroom, 0, field, floor)) throw std::bad_alloc();
}

void MarkShape(rcContext& context, const NavShape& shape, unsigned char area, rcCompactHeightfield& floor) {
    if (shape.m_Outline.size() < 3) throw std::runtime_error("a navigation shape needs three points");
    std::vector<float> vertices;
    for (Vec2 point : shape.m_Outline) vertices.insert(vertices.end(), {point.x, 0, point.y});
    // Despite the name, Recast tests cell centres by counting edge crossings, which also works for
    // outlines that are not convex.
    rcMarkConvexPolyArea(&context, vertices.data(), static_cast<int>(shape.m_Outline.size()), floor.bmin[1],
                         floor.bmax[1], area, floor);
}

}  // namespace

REGISTER_DECODER(NavMeshData::kPackedKind, [](const PackedAsset& packed, AssetSource&) -> AssetRef<Asset> {
    return NavMeshData::Decode(packed.m_Bytes);
});

AssetRef<NavMeshData> NavMeshData::Bake(std::span<const NavShape> shapes, float clearance) {
    const Rect bounds = WalkableBounds(shapes);
    auto data = std::make_shared<NavMeshData>();
    // Leaves a closed cell on every side: ground from 0 to 1 covers cells 0 to 7, and the grid
    // runs from -1 to 8, which is 8 + 1 - (-1) = 10 cells.
    data->m_FirstCell = Vec2i(glm::floor(bounds.m_Min / kCellSize)) - 1;
    data->m_Cells = Vec2i(glm::ceil(bounds.m_Max / kCellSize)) + 1 - data->m_FirstCell;
    data->m_Clearance = clearance;
    CheckGrid(data->m_Cells, clearance);

    // Recast never marks a null cell again, so cells are merely "closed" until every shape is in.
    constexpr unsigned char kClosedArea = 1;
    rcContext context(false);
    rcCompactHeightfield floor;
    LayFloor(context, data->Origin(), data->m_Cells, kClosedArea, floor);
    // Walkable shapes go first, so that a blocker wins wherever they overlap, whatever their order
    // in the list.
    for (bool walkable : {true, false}) {
        for (const NavShape& shape : shapes) {
            if (shape.m_Walkable == walkable)
                MarkShape(context, shape, walkable ? RC_WALKABLE_AREA : kClosedArea, floor);
        }
    }
    // Must come before the erosion, which measures its distance from null cells.
    std::replace(floor.areas, floor.areas + floor.spanCount, kClosedArea, RC_NULL_AREA);
    // The clearance is rounded to whole cells: 0.3 / 0.125 = 2.4 takes off 2 cells, or 0.25.
    if (!rcErodeWalkableArea(&context, RoundToInt(clearance / kCellSize), floor)) throw std::bad_alloc();

    data->m_Bits.resize(BytesForCells(data->m_Cells));
    for (int cell = 0; cell < floor.spanCount; ++cell) {
        // Lowest bit first, as IsWalkable() reads it: cell 10 is bit 2 of byte 1.
        if (floor.areas[cell] != RC_NULL_AREA)
            data->m_Bits[cell / 8] = static_cast<char>(data->m_Bits[cell / 8] | 1 << cell % 8);
    }
    return data;
}

AssetRef<NavMeshData> NavMeshData::Decode(std::string_view bytes) {
    GridHeader header;
    if (bytes.size() < sizeof header) throw std::runtime_error("the navigation mesh is cut short");
    std::memcpy(&header, bytes.data(), sizeof header);

    auto data = std::make_shared<NavMeshData>();
    data->m_FirstCell = {header.m_FirstX, header.m_FirstY};
    data->m_Cells = {header.m_Width, header.m_Height};
    data->m_Clearance = header.m_Clearance;
    data->m_Bits = bytes.substr(sizeof header);
    // Comes before BytesForCells(), which needs positive sides. The exact match of sizes below
    // then keeps IsWalkable() within m_Bits.
    CheckGrid(data->m_Cells, data->m_Clearance);
    if (header.m_Magic != GridHeader::kMagic || data->m_Bits.size() != BytesForCells(data->m_Cells) ||
        glm::length(data->Origin()) > 2 * kMaxMapCoordinate) {
        throw std::runtime_error("the navigation mesh is damaged");
    }
    return data;
}

std::string NavMeshData::Encode() const {
    const GridHeader header{GridHeader::kMagic, m_FirstCell.x, m_FirstCell.y, m_Cells.x, m_Cells.y, m_Clearance};
    return std::string(reinterpret_cast<const char*>(&header), sizeof header) + m_Bits;
}

bool NavMeshData::IsWalkable(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_Cells.x || y >= m_Cells.y) return false;
    const int cell = y * m_Cells.x + x;
    return m_Bits[cell / 8] >> cell % 8 & 1;
}

}  // namespace ebrin
