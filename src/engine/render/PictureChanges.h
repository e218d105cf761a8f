#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/DrawList.h"

namespace ebrin {

/// The whole screen pixels that one of the batch's shapes may touch, within its clip: `index` counts among the
/// list's quads or triangles. Empty when it touches none.
Rect CoveredArea(const DrawList::Batch& batch, std::span<const DrawList::Quad> quads,
                 std::span<const DrawList::Triangle> triangles, std::uint32_t index);

/// Finds where one picture differs from the next, so that only that part need be drawn again. Shapes are told apart
/// by everything that decides their pixels: the shape, its batch's texture, the texture's revision, clip and tone.
class PictureChanges {
public:
    /// The smallest rectangle on whole screen pixels outside which `after` draws the same pixels as `before`: empty
    /// where they draw the same picture. Each list comes with its batches' texture revisions.
    Rect Find(const DrawList& before, std::span<const std::uint64_t> beforeRevisions, const DrawList& after,
              std::span<const std::uint64_t> afterRevisions);

private:
    /// A shape in drawing order: its batch, and its place among the list's quads or triangles.
    struct Shape {
        std::uint32_t m_Batch = 0;
        std::uint32_t m_Index = 0;
    };

    struct Side {
        const DrawList* m_List = nullptr;
        std::span<const std::uint64_t> m_Revisions;
        std::vector<Shape> m_Shapes;
    };

    static void List(Side& side, const DrawList& list, std::span<const std::uint64_t> revisions);
    bool AreSame(std::size_t before, std::size_t after) const;
    static void Add(const Side& side, std::size_t shape, Rect& area);

    Side m_Before;
    Side m_After;
};

}  // namespace ebrin
