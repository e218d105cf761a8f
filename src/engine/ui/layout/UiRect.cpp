/*
 * Holds a rectangle's settings and applies the size and position that layout gives it. Apart from
 * SetOffset, the setters at most mark it stale, and the next read of its rectangle runs
 * LayoutPass, which calls Place or PlaceByAnchor for each axis. m_PlacedAt records where the
 * object was last put from here; a position that differs from it was set by other code, and
 * PlaceByAnchor turns it into a new offset.
 */
#include "engine/ui/layout/UiRect.h"

#include "engine/render/Screen.h"
#include "engine/scene/Register.h"
#include "engine/ui/layout/LayoutPass.h"

namespace ebrin {
namespace {

Interval SafePartOf(Interval area, Axis axis, const SceneObject& owner) {
    const Rect safe = Screen::SafeArea();
    const float low = std::max(area.At(0), owner.LocalToWorld().InversePoint(safe.m_Min)[axis]);
    const float high = std::min(area.At(1), owner.LocalToWorld().InversePoint(safe.m_Max)[axis]);
    return {low, high - low};
}

}  // namespace

REGISTER_COMPONENT(UiRect);

UiRect& UiRect::Of(SceneObject& object) {
    // Every frame asks this of every visible object, and comparing types is much cheaper than casting.
    for (const auto& component : object.Components()) {
        if (&component->Type() == &StaticType()) return static_cast<UiRect&>(*component);
    }
    return *object.AddComponent<UiRect>();
}

Rect UiRect::LocalRect() {
    if (m_Stale) RebuildLayout();
    return LaidOutRect();
}

Rect UiRect::WorldRect() {
    // This comes first because a rebuild can move the object and so change LocalToWorld.
    const Rect local = LocalRect();
    return Object().LocalToWorld().Bounds(local);
}

std::array<Vec2, 4> UiRect::WorldCorners() {
    const auto [low, high] = LocalRect();
    const Affine& world = Object().LocalToWorld();
    return {world.Point(low), world.Point({low.x, high.y}), world.Point(high), world.Point({high.x, low.y})};
}

void UiRect::RebuildLayout() {
    LayoutPass::Run(*this);
}

Anchor UiRect::GetAnchor() const {
    if (m_Anchor) return *m_Anchor;
    // Without an anchor, a size of 100 by 0 gives 0.5 to 0.5 on x, a point, and 0 to 1 on y, the
    // full height.
    const Vec2 reach(m_Size.x > 0 ? 0 : 0.5f, m_Size.y > 0 ? 0 : 0.5f);
    return {0.5f - reach, 0.5f + reach};
}

void UiRect::SetAnchor(const Anchor& anchor) {
    if (IsFinite(anchor.m_Min) && IsFinite(anchor.m_Max)) m_Anchor = anchor;
    m_Stale = true;
}

void UiRect::SetPivot(Vec2 pivot) {
    if (IsFinite(pivot)) m_Pivot = pivot;
    m_Stale = true;
}

void UiRect::SetSize(Vec2 size) {
    if (!IsFinite(size) || size == m_Size) return;
    m_Size = size;
    m_Stale = true;
}

void UiRect::SetMargin(const Edges& margin) {
    m_Margin = margin;
    m_Stale = true;
}

Vec2 UiRect::Offset() {
    if (WasMoved()) RebuildLayout();
    return m_Offset;
}

void UiRect::SetOffset(Vec2 offset) {
    if (!IsFinite(offset)) return;
    // Moves the object by the change alone, without a layout: an offset going from 10 to 25 adds
    // 15. m_PlacedAt moves too, so the object does not count as moved by other code.
    m_PlacedAt += offset - std::exchange(m_Offset, offset);
    Object().SetLocalPosition(m_PlacedAt);
}

const UiParts& UiRect::Parts() {
    m_Parts.Refresh(Object());
    return m_Parts;
}

float UiRect::StretchedLength(Axis axis, float room) const {
    const float margins = m_Margin.Total(axis);
    // Both the room and the result include margins: a room of 200 with margins of 20 and a maximum
    // of 150 gives 150 + 20 = 170.
    return (m_Size[axis] > 0 ? m_Size[axis] : Limited(axis, room - margins)) + margins;
}

void UiRect::Place(Axis axis, Interval slot) {
    const Interval area = m_Margin.Inside(slot, axis);
    m_LaidOutSize[axis] = area.m_Length;
    // The offset still applies inside a slot, but a position set by other code is overwritten.
    MoveTo(axis, area.At(Pivot()[axis]) + m_Offset[axis]);
}

void UiRect::PlaceByAnchor(Axis axis, Interval parent) {
    if (m_SafeArea) parent = SafePartOf(parent, axis, *Object().Parent());
    const Interval area = m_Margin.Inside(parent, axis);
    const Anchor anchor = GetAnchor();
    const Interval span{area.At(anchor.m_Min[axis]), area.m_Length * (anchor.m_Max - anchor.m_Min)[axis]};
    // Pinned to a point, the span has no length, so the rectangle takes the size it wants.
    m_LaidOutSize[axis] =
        anchor.m_Max[axis] > anchor.m_Min[axis] ? Limited(axis, span.m_Length) : m_Demand[axis].m_Wanted;

    const float origin = span.At(Pivot()[axis]);
    // With an origin of 50, an object moved to 80 gets an offset of 30 and so stays where it was
    // put.
    if (m_KeepsPosition) m_Offset[axis] = Object().LocalPosition()[axis] - origin;
    MoveTo(axis, origin + m_Offset[axis]);
}

void UiRect::MoveTo(Axis axis, float position) {
    Vec3 local = Object().LocalPosition();
    // Both must change together, or WasMoved would take layout's own move for one by other code.
    local[axis] = m_PlacedAt[axis] = position;
    Object().SetLocalPosition(local);
}

float UiRect::Limited(Axis axis, float length) const {
    // The minimum is applied last, so it wins over a smaller maximum.
    return std::max(m_MaxSize[axis] > 0 ? std::min(length, m_MaxSize[axis]) : length, m_MinSize[axis]);
}

}  // namespace ebrin
