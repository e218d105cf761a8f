/*
 * Lays out the screen's canvases in the Layout phase, draws them from back to front as an overlay,
 * and searches them from front to back for the pointer. Each enabled canvas, nested or not, starts
 * a walk of its own, because CanvasWalk leaves out the enabled canvases it meets on the way down.
 * A walk therefore knows nothing of the groups above its canvas, and their effect is gathered here
 * first.
 */
#include "engine/ui/canvas/Canvas.h"

#include "engine/core/ProcessState.h"
#include "engine/render/Screen.h"
#include "engine/render/world/RenderSystem.h"
#include "engine/scene/Find.h"
#include "engine/scene/Register.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/CanvasWalk.h"
#include "engine/ui/canvas/Mask.h"
#include "engine/ui/layout/UiRect.h"
#include "engine/ui/pointer/EventSystem.h"

namespace ebrin {
namespace {

std::vector<Ref<Canvas>> CanvasesBackToFront() {
    std::vector<Ref<Canvas>> canvases = FindAll<Canvas>();
    std::erase_if(canvases, [](const Ref<Canvas>& canvas) { return !canvas->IsEnabled(); });
    // Stable, so canvases of equal order keep the order in which FindAll gave them, for drawing
    // and picking alike.
    std::ranges::stable_sort(canvases, {}, [](const Ref<Canvas>& canvas) { return canvas->m_SortingOrder; });
    return canvases;
}

/// What the groups above an object come to.
struct InheritedGroup {
    float m_Alpha = 1;
    bool m_TakesPointer = true;
};

InheritedGroup GroupAbove(const SceneObject& object) {
    InheritedGroup total;
    // Begins at the parent, because the walk applies the object's own group itself.
    for (Ref<SceneObject> above = object.Parent(); above; above = above->Parent()) {
        const CanvasGroup* group = IfEnabled(above->FindInterface<CanvasGroup>());
        // Alphas multiply, so 0.5 under 0.5 gives 0.25. One group that lets the pointer through is
        // enough to do so for everything below it.
        if (group) total = {total.m_Alpha * Clamp01(group->m_Alpha), total.m_TakesPointer && group->m_TakesPointer};
    }
    return total;
}

class CanvasSystem : public System {
public:
    void Step(Phase phase) override {
        if (phase == Phase::Layout) Canvas::RebuildAll();
    }

private:
    static void Draw(DrawList& list) {
        for (const Ref<Canvas>& canvas : CanvasesBackToFront()) {
            // The view is the identity, since CoverScreen already places canvases in screen
            // pixels.
            CanvasWalk::Draw(canvas->Object(), list, {}, GroupAbove(canvas->Object()).m_Alpha);
        }
    }

    Subscription m_Drawing = World::Get<RenderSystem>().DrawingOverlay().Subscribe(Draw);
};

}  // namespace

REGISTER_COMPONENT(Canvas);
REGISTER_COMPONENT(CanvasGroup);
REGISTER_COMPONENT(Mask);

static std::optional<float> fixedScaleFactor;
ON_PROCESS_RESET(fixedScaleFactor.reset());

void Canvas::FixScaleFactor(float scale) {
    fixedScaleFactor = scale;
}

float Canvas::ScaleFactor() {
    if (fixedScaleFactor) return *fixedScaleFactor;
    // At least one pixel each way, so that the computed scale stays above zero and CoverScreen can
    // divide by it.
    const Vec2 size = glm::max(Screen::Size(), 1);
    // The smaller ratio wins, so that the whole reference size fits: 1920 by 720 gives min(1.5, 1)
    // = 1.
    return std::min(size.x / kReferenceWidth, size.y / kReferenceHeight);
}

void Canvas::Lift(SceneObject& object, int sortingOrder, bool takesPointer) {
    Ref<Canvas> canvas = object.GetComponent<Canvas>();
    if (!canvas) canvas = object.AddComponent<Canvas>();
    canvas->m_SortingOrder = sortingOrder;
    canvas->m_TakesPointer = takesPointer;
}

void Canvas::Lower(SceneObject& object) {
    if (const Ref<Canvas> canvas = object.GetComponent<Canvas>()) canvas->DestroyNow();
}

void Canvas::RebuildAll() {
    for (const Ref<Canvas>& canvas : FindAll<Canvas>()) {
        if (canvas && !canvas->IsNested()) UiRect::Of(canvas->Object()).RebuildLayout();
    }
}

Ref<SceneObject> Canvas::ObjectAt(Vec2 screenPoint) {
    const std::vector<Ref<Canvas>> canvases = CanvasesBackToFront();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        SceneObject& top = (*canvas)->Object();
        if (!(*canvas)->m_TakesPointer || !GroupAbove(top).m_TakesPointer) continue;
        if (SceneObject* picked = CanvasWalk::Pick(top, screenPoint)) return picked;
    }
    return {};
}

bool Canvas::IsNested() const {
    const Ref<SceneObject> parent = Object().Parent();
    // Asks from the parent upwards, so that a canvas does not count itself.
    return parent && parent->GetComponentInParents<Canvas>();
}

// At 1920 by 1080 the scale is 1.5 and the size returned is 1280 by 720. The position is local, so
// it is the middle of the screen only if nothing above moves or scales the object.
Vec2 Canvas::CoverScreen() {
    const float scale = ScaleFactor();
    Object().SetLocalScale({scale, scale, 1});
    Object().SetLocalPosition(Screen::Bounds().Center());
    return Screen::Bounds().Size() / scale;
}

void Canvas::OnCreate() {
    // The only place that asks for CanvasSystem, which does the layout step and the drawing.
    World::Get<CanvasSystem>();
    World::Get<EventSystem>();
    // Positions mean something from the first call that any of its components gets.
    if (!IsNested()) UiRect::Of(Object()).RebuildLayout();
}

}  // namespace ebrin
