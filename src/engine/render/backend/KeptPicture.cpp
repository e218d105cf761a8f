/*
 * Remembers a kept picture's shapes relative to its own corner, so that one that has merely moved
 * on the screen compares as unchanged. Matches gathers the moved shapes into the m_New vectors and
 * compares them with those held; Take does this and then holds them instead. IsCovered looks only
 * at the held shapes, so it answers for the latest Take.
 */
#include "engine/render/backend/KeptPicture.h"

#include <algorithm>

#include "engine/render/Texture.h"

namespace ebrin {
namespace {

/// Whether the parts leave no gap in `whole`: band by band between their top and bottom edges, left to right.
bool Covers(std::span<const Rect> parts, const Rect& whole) {
    // No part begins or ends inside a band, so each either spans it or misses it. Parts from 0 to
    // 4 and 4 to 10 in a whole from 0 to 10 give edges 0, 4, 10.
    std::vector<float> edges{whole.m_Min.y, whole.m_Max.y};
    for (const Rect& part : parts) {
        for (const float y : {part.m_Min.y, part.m_Max.y}) {
            if (y > whole.m_Min.y && y < whole.m_Max.y) edges.push_back(y);
        }
    }
    std::ranges::sort(edges);
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    std::vector<Rect> across;
    for (std::size_t band = 1; band < edges.size(); ++band) {
        across.clear();
        std::ranges::copy_if(parts, std::back_inserter(across), [&](const Rect& part) {
            return part.m_Min.y <= edges[band - 1] && part.m_Max.y >= edges[band];
        });
        std::ranges::sort(across, {}, [](const Rect& part) { return part.m_Min.x; });
        float reached = whole.m_Min.x;
        for (const Rect& part : across) {
            // In order of left edges, no later part can fill this gap: with 3 reached and the next
            // part starting at 5, 3 to 5 stays bare.
            if (part.m_Min.x > reached) break;
            reached = std::max(reached, part.m_Max.x);
        }
        if (reached < whole.m_Max.x) return false;
    }
    return true;
}

}  // namespace

bool KeptPicture::Take(const DrawList& list, const DrawList::Kept& part) {
    // Must come first, as it compares with the former size and shapes.
    const bool isSame = Matches(list, part);
    m_Size = Vec2i(part.m_Area.Size());
    std::swap(m_NewBatches, m_Batches);
    std::swap(m_NewQuads, m_Quads);
    std::swap(m_NewRevisions, m_Revisions);
    return isSame;
}

bool KeptPicture::Matches(const DrawList& list, const DrawList::Kept& part) {
    const Vec2 corner = part.m_Area.m_Min;
    m_NewBatches.clear();
    m_NewQuads.clear();
    m_NewRevisions.clear();
    for (const DrawList::Batch& batch :
         list.Batches().subspan(part.m_FirstBatch, part.m_EndBatch - part.m_FirstBatch)) {
        DrawList::Batch moved = batch;
        moved.m_Clip = batch.m_Clip.Moved(-corner);
        if (!batch.m_IsTriangles) {
            // Counts within the picture's own quads, wherever the list has them: batches of 4 and
            // 2 quads get 0 and 4.
            moved.m_First = static_cast<std::uint32_t>(m_NewQuads.size());
            for (const DrawList::Quad& quad : list.Quads().subspan(batch.m_First, batch.m_Count))
                m_NewQuads.push_back({quad.m_Target.Moved(-corner), quad.m_Source, quad.m_Color});
        }
        m_NewBatches.push_back(moved);
        m_NewRevisions.push_back(batch.m_Texture ? batch.m_Texture->Revision() : 0);
    }
    return Vec2i(part.m_Area.Size()) == m_Size && m_NewBatches == m_Batches && m_NewQuads == m_Quads &&
           m_NewRevisions == m_Revisions;
}

bool KeptPicture::IsCovered(const std::function<bool(const DrawList::Batch&, const DrawList::Quad&)>& isOpaque) const {
    const auto isPlain = [&](const DrawList::Batch& batch) {
        return !batch.m_IsTriangles && batch.m_Clip == m_Batches.front().m_Clip;
    };
    if (m_Batches.empty() || !std::ranges::all_of(m_Batches, isPlain)) return false;
    std::vector<Rect> opaque;
    for (const DrawList::Batch& batch : m_Batches) {
        for (const DrawList::Quad& quad : Quads().subspan(batch.m_First, batch.m_Count)) {
            // Others can be left out: over an opaque quad they still give an opaque pixel, and
            // under one they vanish.
            if (isOpaque(batch, quad)) opaque.push_back(quad.m_Target);
        }
    }
    return Covers(opaque, Clip());
}

}  // namespace ebrin
