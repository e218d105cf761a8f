/*
 * Compares two draw lists shape by shape and returns one rectangle that holds their differences.
 * Find flattens both lists into shapes in drawing order through List, skips the equal runs at the
 * front and back with AreSame, and joins the areas of what is left through Add and CoveredArea.
 * The flattened sides live in members, so their vectors keep their capacity from one call to the
 * next.
 */
#include "engine/render/PictureChanges.h"

#include <algorithm>

#include "engine/render/Screen.h"
#include "engine/render/ScreenAreas.h"

namespace ebrin {
namespace {

/// A triangle's rasterised edge may reach into the pixel beside its corners.
constexpr float kTriangleMargin = 1;

}  // namespace

Rect CoveredArea(const DrawList::Batch& batch, std::span<const DrawList::Quad> quads,
                 std::span<const DrawList::Triangle> triangles, std::uint32_t index) {
    Rect covered;
    if (batch.m_IsTriangles) {
        const DrawList::Triangle& triangle = triangles[index];
        // Grown from a corner, as a default rectangle would pull the bounds towards its own
        // points.
        covered = {triangle[0].m_Position, triangle[0].m_Position};
        for (const DrawList::Vertex& corner : triangle) {
            covered = {glm::min(covered.m_Min, corner.m_Position), glm::max(covered.m_Max, corner.m_Position)};
        }
        covered = {covered.m_Min - kTriangleMargin, covered.m_Max + kTriangleMargin};
    } else {
        covered = quads[index].m_Target;
    }
    // Clipped before it is rounded outward: a quad from x 2.3 to 7.1 under a clip that ends at 4.5
    // covers pixels 2 to 5.
    const Rect shown = WholePixels(covered.Intersection(batch.m_Clip));
    return shown.HasArea() ? shown : Rect{};
}

Rect PictureChanges::Find(const DrawList& before, std::span<const std::uint64_t> beforeRevisions, const DrawList& after,
                          std::span<const std::uint64_t> afterRevisions) {
    List(m_Before, before, beforeRevisions);
    List(m_After, after, afterRevisions);
    const std::size_t beforeCount = m_Before.m_Shapes.size();
    const std::size_t afterCount = m_After.m_Shapes.size();

    // Shapes that both lists draw in the same order draw the same pixels, whatever lies between them.
    std::size_t first = 0;
    while (first < beforeCount && first < afterCount && AreSame(first, first)) ++first;
    // The sum with first keeps a shape out of both runs: for A A before and A A A after, first is
    // 2 and last stays 0, which leaves the third A as the change.
    std::size_t last = 0;
    while (first + last < beforeCount && first + last < afterCount &&
           AreSame(beforeCount - 1 - last, afterCount - 1 - last)) {
        ++last;
    }

    Rect area;
    // With equal counts the shapes pair off by place: A B C D against A X C Y adds B, X, D and Y,
    // but not C.
    if (beforeCount == afterCount) {
        for (std::size_t shape = first; shape < beforeCount - last; ++shape) {
            if (AreSame(shape, shape)) continue;
            // Both places count: the old one must be uncovered and the new one painted.
            Add(m_Before, shape, area);
            Add(m_After, shape, area);
        }
        return area;
    }
    // With unequal counts the places no longer match, so all between the runs is added. A B C
    // against A X B C has runs of 1 and 2, which leaves X alone.
    for (std::size_t shape = first; shape < beforeCount - last; ++shape) Add(m_Before, shape, area);
    for (std::size_t shape = first; shape < afterCount - last; ++shape) Add(m_After, shape, area);
    return area;
}

void PictureChanges::List(Side& side, const DrawList& list, std::span<const std::uint64_t> revisions) {
    // Borrowed, not copied: the list and its revisions must live until Find returns.
    side.m_List = &list;
    side.m_Revisions = revisions;
    side.m_Shapes.clear();
    const std::span<const DrawList::Batch> batches = list.Batches();
    for (std::uint32_t batch = 0; batch < batches.size(); ++batch) {
        for (std::uint32_t index = 0; index < batches[batch].m_Count; ++index)
            side.m_Shapes.push_back({batch, batches[batch].m_First + index});
    }
}

bool PictureChanges::AreSame(std::size_t before, std::size_t after) const {
    const Shape& one = m_Before.m_Shapes[before];
    const Shape& other = m_After.m_Shapes[after];
    const DrawList::Batch& oneBatch = m_Before.m_List->Batches()[one.m_Batch];
    const DrawList::Batch& otherBatch = m_After.m_List->Batches()[other.m_Batch];
    // Batches are compared by content, not by number, so a shape that merely moved to another
    // batch stays the same. The revisions are indexed by batch and need an entry for each batch
    // that has shapes.
    if (oneBatch.m_Texture != otherBatch.m_Texture || oneBatch.m_Clip != otherBatch.m_Clip ||
        oneBatch.m_Silhouette != otherBatch.m_Silhouette || oneBatch.m_IsTriangles != otherBatch.m_IsTriangles ||
        m_Before.m_Revisions[one.m_Batch] != m_After.m_Revisions[other.m_Batch]) {
        return false;
    }
    // The kinds were found equal above, so one batch's flag picks the array for both.
    return oneBatch.m_IsTriangles
               ? m_Before.m_List->Triangles()[one.m_Index] == m_After.m_List->Triangles()[other.m_Index]
               : m_Before.m_List->Quads()[one.m_Index] == m_After.m_List->Quads()[other.m_Index];
}

void PictureChanges::Add(const Side& side, std::size_t shape, Rect& area) {
    const Shape& at = side.m_Shapes[shape];
    const DrawList& list = *side.m_List;
    area = Union(area, CoveredArea(list.Batches()[at.m_Batch], list.Quads(), list.Triangles(), at.m_Index));
}

}  // namespace ebrin
