/*
 * Lays out a hierarchy from its topmost rectangle. Gather refreshes the parts and lists the
 * children that take part, and the later steps read those lists. The x axis is measured and
 * arranged in full before y, because heights are computed from m_LaidOutSize.x. Measure works from
 * the leaves up and Arrange from the top down, and resize signals wait until both axes are
 * settled.
 */
#include "engine/ui/layout/LayoutPass.h"

#include <algorithm>

#include "engine/scene/ComponentType.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/layout/UiRect.h"

namespace ebrin {

void LayoutPass::Run(UiRect& wanted) {
    LayoutPass pass(wanted.Object());
    UiRect& top = TopOf(wanted);
    pass.Gather(top);

    // Gather has just refreshed m_Parts, so this must come after it. A top without a canvas takes
    // the size it wants.
    Canvas* const canvas = top.m_Parts.m_Canvas;
    if (canvas) top.m_LaidOutSize = canvas->CoverScreen();
    for (const Axis axis : {kAxisX, kAxisY}) {
        pass.Measure(top, axis);
        if (!canvas) top.m_LaidOutSize[axis] = top.m_Demand[axis].m_Wanted;
        pass.Arrange(top, axis);
    }

    // A handler may destroy other rectangles, so each reference is checked before it is used.
    for (const Ref<UiRect>& rect : pass.m_Resized) {
        if (rect) rect->m_OnResized.Emit();
    }
}

// A world canvas is laid out every frame, under a figure of many components, so the answer is kept until the
// hierarchy changes, and comparing types is much cheaper than casting each component.
UiRect& LayoutPass::TopOf(UiRect& rect) {
    if (rect.m_TopRevision == SceneObject::ArrangementRevision()) {
        if (UiRect* top = rect.m_Top.Get()) return *top;
    }
    const auto isLaidOut = [](const std::unique_ptr<Component>& component) {
        const ComponentType& type = component->Type();
        return &type == &UiRect::StaticType() || type.IsA(Canvas::StaticType());
    };
    SceneObject* top = &rect.Object();
    // The climb goes on past objects that have neither component, so the highest laid out ancestor
    // wins.
    for (Ref<SceneObject> above = top->Parent(); above; above = above->Parent()) {
        if (std::ranges::any_of(above->Components(), isLaidOut)) top = above.Get();
    }
    UiRect& found = UiRect::Of(*top);
    rect.m_Top = found;
    rect.m_TopRevision = SceneObject::ArrangementRevision();
    return found;
}

void LayoutPass::Gather(UiRect& rect) {
    const bool hasGroup = IfEnabled(rect.Parts().m_LayoutGroup);
    rect.m_Stale = false;
    // This is recorded now because MoveTo overwrites the m_PlacedAt that WasMoved compares with.
    rect.m_KeepsPosition = rect.WasMoved();
    rect.m_Children.clear();
    rect.m_Flow.clear();

    const bool leadsToWanted = m_Wanted.IsUnder(rect.Object());
    for (const auto& object : rect.Object().Children()) {
        const bool shown = object->IsActive() && !object->IsDoomed();
        // A hidden child takes part only when it leads to the wanted object; its hidden siblings
        // stay out.
        if (!shown && !(leadsToWanted && m_Wanted.IsUnder(*object))) continue;

        UiRect& child = UiRect::Of(*object);
        rect.m_Children.push_back(&child);
        if (hasGroup && !child.m_Anchor) rect.m_Flow.push_back(&child);
        Gather(child);
    }
}

void LayoutPass::Measure(UiRect& rect, Axis axis) {
    for (UiRect* child : rect.m_Children) Measure(*child, axis);

    // A fixed size cannot give way, and the minimum and maximum do not apply to it.
    if (const float size = rect.m_Size[axis]; size > 0) {
        rect.m_Demand[axis] = {size, size};
    } else {
        const Demand content = ContentDemand(rect, axis);
        rect.m_Demand[axis] = {rect.Limited(axis, content.m_Least), rect.Limited(axis, content.m_Wanted)};
    }
}

Demand LayoutPass::ContentDemand(UiRect& rect, Axis axis) {
    const float width = rect.m_LaidOutSize.x;
    if (const LayoutGroup* group = IfEnabled(rect.m_Parts.m_LayoutGroup)) {
        return group->Measure(axis, rect.m_Flow, width);
    }

    Graphic* const graphic = IfEnabled(rect.m_Parts.m_Graphic);
    Demand demand = graphic ? graphic->Measure(axis, width) : Demand{};
    for (const UiRect* child : rect.m_Children) {
        // A child pinned to a point has no say in its parent's size; one that is stretched or has
        // no anchor does.
        const Anchor anchor = child->GetAnchor();
        if (!child->m_Anchor || anchor.m_Max[axis] > anchor.m_Min[axis]) demand = demand.Max(child->GetDemand(axis));
    }
    return demand;
}

void LayoutPass::Arrange(UiRect& rect, Axis axis) {
    // Sizes are compared on y, the second axis, when both are final. During x the height would
    // still be that of the last pass.
    if (axis == kAxisY && std::exchange(rect.m_AnnouncedSize, rect.m_LaidOutSize) != rect.m_LaidOutSize) {
        m_Resized.emplace_back(rect);
    }
    if (rect.m_Children.empty()) return;

    const Rect area = rect.LaidOutRect();
    LayoutGroup* const group = IfEnabled(rect.m_Parts.m_LayoutGroup);
    if (group) group->Arrange(axis, rect.m_Flow, area);
    for (UiRect* child : rect.m_Children) {
        if (!group || child->m_Anchor) child->PlaceByAnchor(axis, Interval::Of(area, axis));
        Arrange(*child, axis);
    }
}

}  // namespace ebrin
