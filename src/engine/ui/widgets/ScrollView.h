#pragma once

#include <array>
#include <optional>

#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/pointer/PointerHandlers.h"

namespace ebrin {

/// A window onto its first child, which may be larger than itself, moved by dragging or with the wheel. It goes with a
/// Mask.
class ScrollView : public LayoutGroup, public DragHandler, public ScrollHandler {
public:
    COMPONENT(ScrollView, LayoutGroup, m_Horizontal, m_Vertical)

    Ref<SceneObject> Content() const { return Object().Child(0); }

    /// From 0 at the left or the bottom to 1. Setting it holds for the content as it will be at the next layout, so a
    /// list can be filled and sent to its end in one go.
    float Position(Axis axis) const;
    void SetPosition(Axis axis, float position);
    float VerticalPosition() const { return Position(kAxisY); }
    void SetVerticalPosition(float position) { SetPosition(kAxisY, position); }
    float HorizontalPosition() const { return Position(kAxisX); }
    void SetHorizontalPosition(float position) { SetPosition(kAxisX, position); }

    /// How much of the content is in view: 1 when there is nothing to scroll.
    float VisibleShare(Axis axis) const;

    Demand Measure(Axis axis, Flow children, float width) const override;
    void Arrange(Axis axis, Flow children, const Rect& area) override;

    void OnUpdate() override;
    void OnDisable() override;
    bool Wants(PointerAction) const override { return m_Overhang != Vec2(0); }
    void OnInitializePotentialDrag(const PointerEvent&) override { m_Velocity = {}; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { m_IsHeld = false; }
    void OnScroll(const PointerEvent& event) override;

private:
    bool Scrolls(Axis axis) const { return axis == kAxisX ? m_Horizontal : m_Vertical; }
    void MoveContent(Vec2 distance);

    bool m_Horizontal = false;
    bool m_Vertical = true;

    Vec2 m_ViewSize;
    /// How much larger than the view the content is.
    Vec2 m_Overhang;
    /// How much of it is hidden on the left and at the top, which stays so when it grows.
    Vec2 m_Passed;
    std::array<std::optional<float>, 2> m_RequestedPosition;

    bool m_IsHeld = false;
    Vec2 m_DraggedThisFrame;
    Vec2 m_Velocity;
};

}  // namespace ebrin
