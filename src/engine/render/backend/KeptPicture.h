#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/render/DrawList.h"

namespace ebrin {

/// What the device's copy of a kept picture was drawn from: its shapes, moved to the picture's own corner.
class KeptPicture {
public:
    /// Takes the shapes of `part`. True when they are those that the copy was drawn from, over textures of the same
    /// revisions.
    bool Take(const DrawList& list, const DrawList::Kept& part);
    /// The same without taking them.
    bool Matches(const DrawList& list, const DrawList::Kept& part);

    std::span<const DrawList::Batch> Batches() const { return m_Batches; }
    std::span<const DrawList::Quad> Quads() const { return m_Quads; }

    /// Whether the shapes paint every pixel of their clip over with an opaque one, so that the copy is the same
    /// whatever lies under it. They must share one clip and be upright quads.
    bool IsCovered(const std::function<bool(const DrawList::Batch&, const DrawList::Quad&)>& isOpaque) const;

    /// The clip that the shapes share, in pixels from the picture's bottom left corner.
    const Rect& Clip() const { return m_Batches.front().m_Clip; }

    Vec2i Size() const { return m_Size; }

private:
    Vec2i m_Size;
    std::vector<DrawList::Batch> m_Batches;
    std::vector<DrawList::Quad> m_Quads;
    std::vector<std::uint64_t> m_Revisions;
    /// The shapes of the latest Take or Matches, kept for their memory.
    std::vector<DrawList::Batch> m_NewBatches;
    std::vector<DrawList::Quad> m_NewQuads;
    std::vector<std::uint64_t> m_NewRevisions;
};

}  // namespace ebrin
