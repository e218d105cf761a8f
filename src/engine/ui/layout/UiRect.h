#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/ui/layout/Measures.h"
#include "engine/ui/layout/UiParts.h"

namespace ebrin {

/// The rectangle of an interface object. Every object under a canvas has one, or is given one.
///
/// With an anchor, it is pinned to that point of its parent or stretched over that part of it. Without one, it is
/// placed by the parent's layout group; failing that it is centred, and fills the parent where it has no size.
/// A width or height of 0 is as much as the content needs.
///
/// The object's position is the pivot. Code may move the object like any other: the offset follows.
class UiRect final : public Component {
public:
    COMPONENT(UiRect, Component, m_Anchor, m_Pivot, m_Offset, m_Size, m_MinSize, m_MaxSize, m_Margin, m_Grow,
              m_SafeArea, m_PlacedAt)

    /// Adds one when the object has none.
    static UiRect& Of(SceneObject& object);

    /// After a layout that changed its size.
    Signal<> m_OnResized;

    // What layout has made of it. On a screen canvas, the world is the screen: pixels, y up.

    /// Around the pivot.
    Rect LocalRect();
    Vec2 Size() { return LocalRect().Size(); }
    Rect WorldRect();
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec2, 4> WorldCorners();
    Vec2 ToLocal(Vec2 worldPoint) const { return Object().LocalToWorld().InversePoint(worldPoint); }
    bool Contains(Vec2 worldPoint) { return LocalRect().Contains(ToLocal(worldPoint)); }

    /// Layout runs before each picture, and when a rectangle is read after its own settings changed. This is for code
    /// that needs the effect of any other change at once. It works on hidden objects too.
    void RebuildLayout();

    // What it asks for.

    Anchor GetAnchor() const;
    void SetAnchor(const Anchor& anchor);
    /// The middle of the anchor, until it is set.
    Vec2 Pivot() const { return m_Pivot ? *m_Pivot : GetAnchor().Center(); }
    void SetPivot(Vec2 pivot);
    /// Ignored along an axis on which it is stretched.
    void SetSize(Vec2 size);
    void SetMargin(const Edges& margin);
    /// The anchored position: from the anchor to the pivot.
    Vec2 Offset();
    void SetOffset(Vec2 offset);

    // For layout groups and the canvas.

    const UiParts& Parts();
    /// As the last layout left it.
    Rect LaidOutRect() const { return Rect::FromSize(-Pivot() * m_LaidOutSize, m_LaidOutSize); }
    /// Margins included.
    Demand GetDemand(Axis axis) const { return m_Demand[axis] + m_Margin.Total(axis); }
    /// Its share of the room that is left in a row or a column.
    float Grow() const { return m_Grow; }
    /// How much of `room` it takes when it is stretched.
    float StretchedLength(Axis axis, float room) const;
    /// Fills `slot` of the parent's space, less its margins.
    void Place(Axis axis, Interval slot);

    void OnEnable() override { m_Stale = true; }
    void OnHierarchyChanged() override { m_Stale = true; }

private:
    friend class LayoutPass;

    void PlaceByAnchor(Axis axis, Interval parent);
    void MoveTo(Axis axis, float position);
    float Limited(Axis axis, float length) const;
    bool WasMoved() const { return Vec2(Object().LocalPosition()) != m_PlacedAt; }

    std::optional<Anchor> m_Anchor;
    std::optional<Vec2> m_Pivot;
    Vec2 m_Offset;
    Vec2 m_Size;
    Vec2 m_MinSize;
    /// 0 for no limit.
    Vec2 m_MaxSize;
    Edges m_Margin;
    float m_Grow = 0;
    /// Anchors to the part of the parent that no notch covers.
    bool m_SafeArea = false;

    /// Where layout last put the object. A copy inherits it with the position, and so does not seem moved.
    Vec2 m_PlacedAt;
    Vec2 m_LaidOutSize;
    Vec2 m_AnnouncedSize;
    std::array<Demand, 2> m_Demand;
    bool m_Stale = true;
    UiParts m_Parts;

    /// Where its layout starts, as found at that revision of the hierarchy.
    Ref<UiRect> m_Top;
    std::uint64_t m_TopRevision = 0;

    // These hold only during a pass.
    std::vector<UiRect*> m_Children;
    std::vector<UiRect*> m_Flow;
    bool m_KeepsPosition = false;
};

}  // namespace ebrin
