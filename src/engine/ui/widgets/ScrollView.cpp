#include "engine/ui/widgets/ScrollView.h"

#include "engine/scene/Register.h"
#include "engine/ui/layout/UiRect.h"

namespace ebrin {
namespace {

constexpr float kWheelStep = 56;
/// Less than this is a rounding error, not something to scroll to.
constexpr float kLeastOverhang = 0.5f;

/// How quickly the speed follows the finger, and how quickly it dies away after it; in 1/s.
constexpr float kGrip = 20;
constexpr float kFriction = 4;
constexpr float kSlowestGlide = 20;

/// Between a position and the share that has been scrolled past, either way: lists begin at the top.
float Mirrored(Axis axis, float fraction) {
    return axis == kAxisX ? fraction : 1 - fraction;
}

}  // namespace

REGISTER_COMPONENT(ScrollView);

float ScrollView::Position(Axis axis) const {
    return m_RequestedPosition[axis].value_or(Mirrored(axis, Clamp01(m_Passed[axis] / m_Overhang[axis])));
}

void ScrollView::SetPosition(Axis axis, float position) {
    m_RequestedPosition[axis] = Clamp01(position);
    m_Velocity[axis] = 0;
}

float ScrollView::VisibleShare(Axis axis) const {
    return m_Overhang[axis] > 0 ? m_ViewSize[axis] / (m_ViewSize + m_Overhang)[axis] : 1;
}

Demand ScrollView::Measure(Axis axis, Flow children, float) const {
    Demand content = children.empty() ? Demand{} : children.front()->GetDemand(axis);
    if (Scrolls(axis)) content.m_Least = 0;
    return content + m_Padding.Total(axis);
}

void ScrollView::Arrange(Axis axis, Flow children, const Rect& area) {
    if (children.empty()) return;
    UiRect& content = *children.front();
    const Interval view = Padded(area, axis);
    const float overhang = Scrolls(axis) ? content.GetDemand(axis).m_Wanted - view.m_Length : 0;
    m_ViewSize[axis] = view.m_Length;
    m_Overhang[axis] = overhang > kLeastOverhang ? overhang : 0;

    if (const auto requested = std::exchange(m_RequestedPosition[axis], {})) {
        m_Passed[axis] = Mirrored(axis, *requested) * m_Overhang[axis];
    }
    m_Passed[axis] = std::min(m_Passed[axis], m_Overhang[axis]);
    const float hiddenBelow = axis == kAxisX ? m_Passed.x : m_Overhang.y - m_Passed.y;
    content.Place(axis, {view.m_Min - hiddenBelow, view.m_Length + m_Overhang[axis]});
}

void ScrollView::OnUpdate() {
    const float seconds = Time::Delta();
    const Vec2 dragged = std::exchange(m_DraggedThisFrame, {});
    if (m_IsHeld) {
        if (seconds > 0) m_Velocity = Lerp(m_Velocity, dragged / seconds, kGrip * seconds);
    } else if (glm::length(m_Velocity) > kSlowestGlide) {
        MoveContent(m_Velocity * seconds);
        m_Velocity *= std::exp(-kFriction * seconds);
    }
}

void ScrollView::OnDisable() {
    m_IsHeld = false;
    m_Velocity = {};
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    m_IsHeld = event.m_Button == MouseButton::Left;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!m_IsHeld) return;
    const UiRect& rect = UiRect::Of(Object());
    m_DraggedThisFrame = rect.ToLocal(event.m_Position) - rect.ToLocal(event.m_Position - event.m_Delta);
    MoveContent(m_DraggedThisFrame);
}

void ScrollView::OnScroll(const PointerEvent& event) {
    const Vec2 notches = event.m_Scroll;
    m_Velocity = {};
    MoveContent((m_Vertical ? -notches : Vec2(notches.y - notches.x, 0)) * kWheelStep);
}

void ScrollView::MoveContent(Vec2 distance) {
    m_Passed = glm::clamp(m_Passed + Vec2(-distance.x, distance.y), Vec2(0), m_Overhang);
}

}  // namespace ebrin
