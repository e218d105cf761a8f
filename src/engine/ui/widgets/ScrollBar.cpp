#include "engine/ui/widgets/ScrollBar.h"

#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Register.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/UiRect.h"
#include "engine/ui/widgets/ScrollView.h"

namespace ebrin {
namespace {

constexpr float kShortestThumb = 24;

Axis LongAxisOf(const Rect& track) {
    return track.Size().x > track.Size().y ? kAxisX : kAxisY;
}

}  // namespace

REGISTER_COMPONENT(ScrollBar);

void ScrollBar::Draw(const Surface& surface) {
    const Rect& track = surface.m_Area;
    if (!m_Thumb || m_View->VisibleShare(LongAxisOf(track)) >= 1) return;

    const float pixelSize = Image::kReferencePixelsPerUnit / m_Thumb->PixelsPerUnit();
    surface.m_List.AddSliced(*m_Thumb, track, pixelSize, {surface.Faded(m_TrackColor), surface.m_Placement});
    surface.m_List.AddSliced(*m_Thumb, ThumbIn(track), pixelSize, {surface.Faded(m_Color), surface.m_Placement});
}

void ScrollBar::OnCreate() {
    m_View = Object().GetComponentInParents<ScrollView>();
}

void ScrollBar::OnPointerDown(const PointerEvent& event) {
    const Rect thumb = ThumbIn(GetRect().LocalRect());
    const Vec2 point = GetRect().ToLocal(event.m_Position);
    m_Grip = (thumb.Contains(point) ? point : thumb.Center()) - thumb.m_Min;
    OnDrag(event);
}

void ScrollBar::OnDrag(const PointerEvent& event) {
    const Rect track = GetRect().LocalRect();
    const Axis axis = LongAxisOf(track);
    const Vec2 travelled = GetRect().ToLocal(event.m_Position) - m_Grip - track.m_Min;
    m_View->SetPosition(axis, travelled[axis] / (track.Size() - ThumbIn(track).Size())[axis]);
}

Rect ScrollBar::ThumbIn(const Rect& track) const {
    const Axis axis = LongAxisOf(track);
    const Interval room = Interval::Of(track, axis);
    const float length = std::max(room.m_Length * m_View->VisibleShare(axis), kShortestThumb);
    const Interval place = room.Aligned(length, m_View->Position(axis));

    Rect thumb = track;
    thumb.m_Min[axis] = place.At(0);
    thumb.m_Max[axis] = place.At(1);
    return thumb;
}

}  // namespace ebrin
