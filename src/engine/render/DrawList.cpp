/*
 * Collects shapes as quads and triangles, plus batches that each name a run of one kind with the
 * same texture, clip and silhouette flag. Rectangles, lines and sprites, sliced and tiled ones
 * included, pass through AddPlaced, which makes a snapped quad of an upright shape and two
 * triangles of a rotated one. Partial pies go straight to AddTriangle. AddQuad and AddTriangle
 * drop what cannot show, then let Extend find the batch. The clip stack and the seal around kept
 * pictures decide when a new batch has to begin.
 */
#include "engine/render/DrawList.h"

#include <numbers>

#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace ebrin {
namespace {

/// The software renderer counts pixels in 16 bits.
constexpr float kFarthestPixel = 16000;
// 65536 tiles; AddTiled stretches the sprite once instead of going beyond this.
constexpr int kMostTiles = 1 << 16;

bool IsWithinReach(Vec2 point) {
    // Comparisons with NaN are false, so a point that is not a number counts as out of reach.
    return std::abs(point.x) < kFarthestPixel && std::abs(point.y) < kFarthestPixel;
}

/// Where a point of `from` ends up when that is stretched over `to`.
Vec2 Remap(Vec2 point, const Rect& from, const Rect& to) {
    // `from` must have a size on both axes, as it is the divisor. The point 5 of 0 to 10 lands at
    // 150 in 100 to 200.
    return to.m_Min + (point - from.m_Min) / from.Size() * to.Size();
}

Rect Remap(const Rect& rect, const Rect& from, const Rect& to) {
    return {Remap(rect.m_Min, from, to), Remap(rect.m_Max, from, to)};
}

/// Clockwise from the top.
Vec2 DirectionAt(float turns) {
    const float angle = turns * 2 * std::numbers::pi_v<float>;
    // Sine and cosine are swapped against the usual order: 0 gives (0, 1), up, and 0.25 gives (1,
    // 0), right.
    return {std::sin(angle), std::cos(angle)};
}

}  // namespace

DrawList::DrawList() {
    Clear();
}

void DrawList::Clear() {
    m_Batches.clear();
    m_Quads.clear();
    m_Triangles.clear();
    // The screen is the bottom of the stack. PopClip never removes it, so Clip always has
    // something to return.
    m_Clips.assign(1, Screen::Bounds());
    m_Kept.clear();
    m_Sealed = 0;
}

void DrawList::PushClip(const Rect& area) {
    // Each entry is already cut by the one below, so the top alone stands for all nested clips.
    m_Clips.push_back(Clip().Intersection({SnapToPixel(area.m_Min), SnapToPixel(area.m_Max)}));
}

void DrawList::PopClip() {
    if (m_Clips.size() > 1) m_Clips.pop_back();
}

void DrawList::BeginKept(const Rect& area) {
    const Rect whole{SnapToPixel(area.m_Min), SnapToPixel(area.m_Max)};
    // The outer clip is only recorded here. The shapes are clipped to the whole area instead, so
    // that their batches do not depend on how much of it shows at the moment.
    m_Kept.push_back({whole, Clip(), static_cast<std::uint32_t>(m_Batches.size())});
    m_Clips.push_back(whole);
    m_Sealed = m_Batches.size();
}

void DrawList::EndKept() {
    // Needs a BeginKept before it, since back() has no meaning on an empty list.
    Kept& kept = m_Kept.back();
    kept.m_EndBatch = static_cast<std::uint32_t>(m_Batches.size());
    if (kept.m_EndBatch == kept.m_FirstBatch) m_Kept.pop_back();
    PopClip();
    m_Sealed = m_Batches.size();
}

void DrawList::AddRect(const Rect& target, const Brush& brush) {
    AddPlaced(nullptr, {}, target, brush);
}

void DrawList::AddLine(Vec2 from, Vec2 to, float width, const Brush& brush) {
    const Vec2 along = Normalized(to - from);
    // The line's own space has x along it and y across it. From (10, 10) to (10, 30) with width 2,
    // the rectangle is 20 long, reaches 1 to either side and covers x from 9 to 11. Equal ends
    // give a rectangle without area, which AddPlaced drops.
    const Affine line{along, {-along.y, along.x}, from};
    AddRect({{0, -width / 2}, {glm::distance(from, to), width / 2}}, {brush.m_Color, brush.m_Placement * line});
}

void DrawList::AddTexture(const Texture& texture, const Rect& source, const Rect& target, const Brush& brush) {
    AddPlaced(&texture, source, target, brush);
}

void DrawList::AddSprite(const Sprite& sprite, const Rect& target, const Brush& brush) {
    AddSpritePart(sprite, {{}, sprite.PixelSize()}, target, brush);
}

void DrawList::AddSpritePart(const Sprite& sprite, const Rect& part, const Rect& target, const Brush& brush) {
    const Vec2 frame = sprite.PixelRect().m_Min;
    const Rect wanted{frame + part.m_Min, frame + part.m_Max};
    // The texture may hold only a part of the frame, so the target shrinks by the same share. If
    // only 2 to 10 of a part from 0 to 10 is stored, a target from 0 to 100 becomes 20 to 100.
    const Rect stored = wanted.Intersection(sprite.Cut().m_Region);
    if (!sprite.GetTexture() || !stored.HasArea()) return;
    AddPlaced(sprite.GetTexture().get(), stored, stored == wanted ? target : Remap(stored, wanted, target), brush);
}

void DrawList::AddSliced(const Sprite& sprite, const Rect& target, float pixelSize, const Brush& brush) {
    const Vec2 low(sprite.Border().m_Left, sprite.Border().m_Bottom);
    const Vec2 high(sprite.Border().m_Right, sprite.Border().m_Top);
    // Borders of 8 and 8 at pixelSize 2 need 32 pixels; in a target 24 wide the scale falls to 1.5
    // and they just meet. The small floor avoids dividing by zero when there is no border.
    const Vec2 scale = glm::min(Vec2(pixelSize), target.Size() / glm::max(low + high, 1e-5f));
    const Vec2 from[] = {{}, low, sprite.PixelSize() - high, sprite.PixelSize()};
    const Vec2 to[] = {target.m_Min, target.m_Min + low * scale, target.m_Max - high * scale, target.m_Max};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            // Cell x lies between stops x and x + 1 of both arrays. A border of zero makes cells
            // without area, which AddSpritePart drops.
            AddSpritePart(sprite, {{from[x].x, from[y].y}, {from[x + 1].x, from[y + 1].y}},
                          {{to[x].x, to[y].y}, {to[x + 1].x, to[y + 1].y}}, brush);
        }
    }
}

void DrawList::AddTiled(const Sprite& sprite, const Rect& target, float pixelSize, const Brush& brush) {
    const Vec2 tile = sprite.PixelSize() * pixelSize;
    const Vec2i count(CeilToInt(target.Size().x / tile.x), CeilToInt(target.Size().y / tile.y));
    // Dividing instead of multiplying avoids an overflow: with 300 columns, 65536 / 300 allows 218
    // rows.
    if (count.x <= 0 || count.y > kMostTiles / count.x) return AddSprite(sprite, target, brush);
    for (int y = 0; y < count.y; ++y) {
        for (int x = 0; x < count.x; ++x) {
            const Rect whole{target.m_Min + tile * Vec2(x, y), target.m_Min + tile * Vec2(x + 1, y + 1)};
            const Rect shown = whole.Intersection(target);
            // Tiles at the top and right edges are cut, not squeezed. A sprite 16 wide at
            // pixelSize 2 fills a target of 80 with three tiles, the last showing 8 of its pixels.
            AddSpritePart(sprite, {{}, shown.Size() / pixelSize}, shown, brush);
        }
    }
}

void DrawList::AddRadial(const Sprite* sprite, const Rect& target, float start, float sweep, const Brush& brush) {
    if (std::abs(sweep) >= 1) return sprite ? AddSprite(*sprite, target, brush) : AddRect(target, brush);
    // Put as a negation so that a sweep that is not a number is dropped along with zero.
    if (!(std::abs(sweep) > 0) || !std::isfinite(start)) return;

    // Worked out in a square from -1 to 1, so that a slice meets the corners at eighths of a turn.
    const Rect square{Vec2(-1), Vec2(1)};
    const Rect frame = sprite ? sprite->PixelRect() : square;
    const Rect stored = sprite ? Remap(sprite->Cut().m_Region, frame, square) : square;
    // The fan's hub is the middle of the frame, or the nearest stored point if the texture lacks
    // the middle.
    const Vec2 centre = stored.ClosestPoint({});
    const auto vertexAt = [&](Vec2 point) {
        return Vertex{brush.m_Placement.Point(Remap(point, square, target)), Remap(point, square, frame),
                      Pixel::From(brush.m_Color)};
    };
    const auto rimAt = [&](float turns) {
        const Vec2 direction = DirectionAt(turns);
        const Vec2 room = glm::abs(stored.ClosestPoint(glm::sign(direction)) - centre);
        // The ray ends at the side it meets first: at an eighth of a turn both reaches are about
        // 1.41, which is the corner. Straight up, the x axis has no room and no direction, and the
        // two floors make its reach 10000, so that y decides.
        const Vec2 reach = glm::max(room, 1e-5f) / glm::max(glm::abs(direction), 1e-9f);
        return vertexAt(centre + direction * std::min(reach.x, reach.y));
    };

    // A negative sweep becomes a clockwise one from its other end: start 0.25 with sweep -0.5 runs
    // from 0.75 to 1.25.
    const float first = glm::fract(std::min(start, start + sweep));
    const float last = first + std::abs(sweep);
    std::vector<float> stops{first, last};
    for (const Vec2& corner :
         {stored.m_Min, stored.m_Max, {stored.m_Min.x, stored.m_Max.y}, {stored.m_Max.x, stored.m_Min.y}}) {
        const float turns = std::atan2(corner.x - centre.x, corner.y - centre.y) / (2 * std::numbers::pi_v<float>);
        // Each corner inside the sweep needs a stop, or a triangle's straight edge would cut it
        // off. The corner is moved to its first pass after `first`: at 0.125 turns, with a run
        // from 0.75 to 1.25, it becomes 1.125.
        if (const float stop = first + glm::fract(turns - first); stop < last) stops.push_back(stop);
    }
    std::ranges::sort(stops);
    for (std::size_t i = 1; i < stops.size(); ++i) {
        AddTriangle(sprite ? sprite->GetTexture().get() : nullptr,
                    {vertexAt(centre), rimAt(stops[i - 1]), rimAt(stops[i])}, brush.m_Silhouette);
    }
}

void DrawList::AddTriangle(const Texture* texture, const Triangle& triangle, bool silhouette) {
    const auto isSound = [](const Vertex& vertex) { return IsWithinReach(vertex.m_Position); };
    // One vertex out of reach drops the whole triangle, whereas AddQuad trims its shape.
    if (!Clip().HasArea() || !std::ranges::all_of(triangle, isSound)) return;
    Extend(texture, silhouette, true);
    m_Triangles.push_back(triangle);
}

void DrawList::AddQuad(const Texture* texture, const Quad& quad, bool silhouette) {
    const Rect shown = quad.m_Target.Intersection(Clip());
    if (quad.m_Color.a == 0 || !shown.HasArea()) return;
    if (IsWithinReach(quad.m_Target.m_Min) && IsWithinReach(quad.m_Target.m_Max)) {
        Extend(texture, silhouette, false);
        m_Quads.push_back(quad);
    } else if (IsFinite(quad.m_Target.Size())) {
        // Too large a quad is cut to what shows, and its source by the same share: a target from
        // -20000 to 20000 with source 0 to 400, clipped to 0 to 1000, reads 200 to 210.
        AddQuad(texture, {shown, Remap(shown, quad.m_Target, quad.m_Source), quad.m_Color}, silhouette);
    }
}

void DrawList::AddPlaced(const Texture* texture, Rect source, const Rect& target, const Brush& brush) {
    const Affine& placement = brush.m_Placement;
    const Pixel color = Pixel::From(brush.m_Color);
    if (color.a == 0 || !target.HasArea()) return;

    // True for scaling and mirroring only; a quarter turn also takes the way of the triangles.
    if (placement.m_Right.y == 0 && placement.m_Up.x == 0) {
        Rect placed{SnapToPixel(placement.Point(target.m_Min)), SnapToPixel(placement.Point(target.m_Max))};
        for (const int axis : {0, 1}) {
            // Mirroring puts the corners in the wrong order. Swapping both rectangles gives the
            // target an area again and leaves the flip in the source.
            if (placed.m_Min[axis] <= placed.m_Max[axis]) continue;
            std::swap(placed.m_Min[axis], placed.m_Max[axis]);
            std::swap(source.m_Min[axis], source.m_Max[axis]);
        }
        return AddQuad(texture, {placed, source, color}, brush.m_Silhouette);
    }

    if (!placement.Bounds(target).Overlaps(Clip())) return;
    const auto corner = [&](Vec2 at) {
        return Vertex{placement.Point(target.m_Min + target.Size() * at), source.m_Min + source.Size() * at, color};
    };
    // Both triangles share the diagonal from the first corner to the opposite one, so together
    // they cover the shape exactly.
    AddTriangle(texture, {corner({0, 0}), corner({1, 0}), corner({1, 1})}, brush.m_Silhouette);
    AddTriangle(texture, {corner({0, 0}), corner({1, 1}), corner({0, 1})}, brush.m_Silhouette);
}

void DrawList::Extend(const Texture* texture, bool silhouette, bool isTriangles) {
    const auto continues = [&](const Batch& batch) {
        return batch.m_Texture == texture && batch.m_Silhouette == silhouette && batch.m_IsTriangles == isTriangles &&
               batch.m_Clip == Clip();
    };
    // Only the last batch may grow, which preserves the order from back to front. The first test
    // also covers an empty list, where back() would be invalid, because Clear sets the seal to 0.
    if (m_Batches.size() == m_Sealed || !continues(m_Batches.back())) {
        // The new batch starts at the array's present size, so Extend has to be called before its
        // shape is appended.
        const auto first = static_cast<std::uint32_t>(isTriangles ? m_Triangles.size() : m_Quads.size());
        m_Batches.push_back({texture, Clip(), silhouette, isTriangles, first});
    }
    ++m_Batches.back().m_Count;
}

}  // namespace ebrin
