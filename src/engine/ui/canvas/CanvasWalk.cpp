/*
 * Walks a laid-out hierarchy in two opposite orders. Draw paints an object and then its children
 * from first to last, while Pick tries the children from last to first and then the object, so
 * that what is painted last is found first. Both use the rectangles as the last layout left them,
 * so layout has to come before either.
 */
#include "engine/ui/canvas/CanvasWalk.h"

#include "engine/render/DrawList.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/Mask.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/layout/UiRect.h"
#include "engine/ui/widgets/Selectable.h"

namespace ebrin {
namespace {

bool IsWalked(SceneObject& child) {
    // A disabled canvas does not cut its object off: the object is then walked as a plain part of
    // the hierarchy above.
    return child.IsActive() && !child.IsDoomed() && !IfEnabled(UiRect::Of(child).Parts().m_Canvas);
}

bool StopsPointer(const UiParts& parts) {
    const Graphic* graphic = IfEnabled(parts.m_Graphic);
    return (graphic && graphic->BlocksPointer()) || std::ranges::any_of(parts.m_PointerHandlers, &Component::IsEnabled);
}

}  // namespace

void CanvasWalk::Draw(SceneObject& top, DrawList& list, const Affine& view, float alpha) {
    UiRect& rect = UiRect::Of(top);
    const UiParts& parts = rect.Parts();
    if (const CanvasGroup* group = IfEnabled(parts.m_CanvasGroup)) alpha *= Clamp01(group->m_Alpha);
    if (alpha <= 0) return;

    const Rect area = rect.LaidOutRect();
    const Affine placement = view * top.LocalToWorld();
    Graphic* const graphic = IfEnabled(parts.m_Graphic);
    // Only the object's own graphic is skipped outside the clip. Its children may reach beyond its
    // rectangle, so they are walked in any case.
    if (graphic && placement.Bounds(area).Overlaps(list.Clip())) graphic->Draw({list, area, placement, alpha});

    // Comes after the graphic is drawn, so that a control fades its content and not itself.
    if (const Selectable* control = IfEnabled(parts.m_Selectable)) alpha *= control->ContentAlpha();
    const bool masks = IfEnabled(parts.m_Mask);
    if (masks) list.PushClip(placement.Bounds(area));
    for (const auto& child : top.Children()) {
        if (IsWalked(*child)) Draw(*child, list, view, alpha);
    }
    if (masks) list.PopClip();
}

SceneObject* CanvasWalk::Pick(SceneObject& top, Vec2 point) {
    UiRect& rect = UiRect::Of(top);
    const UiParts& parts = rect.Parts();
    if (const CanvasGroup* group = IfEnabled(parts.m_CanvasGroup); group && !group->m_TakesPointer) return nullptr;

    const Rect area = rect.LaidOutRect();
    // The box around a turned rectangle is larger than the rectangle, so the point is tested in
    // the object's own space too.
    const bool inside = top.LocalToWorld().Bounds(area).Contains(point) && area.Contains(rect.ToLocal(point));
    // Without a mask the walk goes on, since a child may lie outside its parent's rectangle.
    if (!inside && IfEnabled(parts.m_Mask)) return nullptr;

    const auto& children = top.Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (SceneObject* picked = IsWalked(**child) ? Pick(**child, point) : nullptr) return picked;
    }
    return inside && StopsPointer(parts) ? &top : nullptr;
}

}  // namespace ebrin
