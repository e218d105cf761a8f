/*
 * Judges what a player could see and press. Interface objects are measured by their canvas
 * rectangle, masks and fading, and objects of the world through the main camera. Texts gathers the
 * labels that pass these checks, and FindText ranks the matches by wording and by whether
 * something covers their centre.
 */
#include "journey/Sight.h"

#include <utf8cpp/utf8.h>

#include "engine/core/Strings.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Screen.h"
#include "engine/render/text/Markup.h"
#include "engine/render/world/Camera.h"
#include "engine/render/world/WorldText.h"
#include "engine/scene/Find.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/Mask.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/UiRect.h"

namespace ebrin::journey::Sight {
namespace {

Ref<Canvas> CanvasOf(const SceneObject& object) {
    return object.GetComponentInParents<Canvas>();
}

/// In pixels. For an object of the world: its collider, or else its position.
std::optional<Rect> ScreenRectOf(SceneObject& object) {
    if (CanvasOf(object)) return UiRect::Of(object).WorldRect();
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return std::nullopt;
    const Ref<Collider2D> collider = object.GetComponent<Collider2D>();
    // Without a collider this is a rectangle of no size at the object's position.
    return camera->Projection().Bounds(collider ? collider->Bounds() : Rect::FromSize(object.Position2D(), {}));
}

/// Whether any of that part of the screen is left by the screen's edges and the masks above the object.
bool IsInView(SceneObject& object, const Rect& part) {
    // Starts at the object itself and stops below the nearest canvas, so a mask on the canvas
    // object is not considered.
    for (Ref<SceneObject> above = object; above && !above->GetComponent<Canvas>(); above = above->Parent()) {
        const Ref<Mask> mask = above->GetComponent<Mask>();
        if (mask && mask->IsEnabled() && !UiRect::Of(*above).WorldRect().Overlaps(part)) return false;
    }
    return Screen::Bounds().Overlaps(part);
}

bool IsFadedOut(SceneObject& object) {
    // Unlike the mask check, this climbs past the canvas to the root. Only an alpha of zero or
    // less hides; half-faded objects still count as shown.
    for (Ref<SceneObject> above = object; above; above = above->Parent()) {
        const Ref<CanvasGroup> group = above->GetComponent<CanvasGroup>();
        if (group && group->IsEnabled() && group->m_Alpha <= 0) return true;
    }
    return false;
}

std::string WithoutMarkup(std::string_view text) {
    std::string plain;
    for (const StyledCharacter& character : ReadStyledText(text, {}, true)) utf8::append(character.m_Code, plain);
    return plain;
}

}  // namespace

// The object must be under a canvas. The key is sorting order, canvas id, then sibling indices
// from the top down, and vectors compare from the front. Under one canvas, a path of 2, 1 comes
// after its parent's 2, so children count as drawn over their parents.
std::vector<std::int64_t> DrawOrderOf(SceneObject& object) {
    const Ref<Canvas> canvas = CanvasOf(object);
    std::vector<std::int64_t> order;
    for (Ref<SceneObject> at = object; at != &canvas->Object(); at = at->Parent()) order.push_back(at->SiblingIndex());
    order.insert(order.end(), {canvas->InstanceId(), canvas->m_SortingOrder});
    std::ranges::reverse(order);
    return order;
}

SceneObject& ObjectOf(Referent& thing) {
    auto* component = dynamic_cast<Component*>(&thing);
    // Whatever is not a component must be a SceneObject, since this cast is unchecked.
    return component ? component->Object() : static_cast<SceneObject&>(thing);
}

bool IsHidden(Referent& thing) {
    SceneObject& object = ObjectOf(thing);
    if (!object.IsActiveInHierarchy()) return true;
    // Being disabled hides only things that draw; any other component is judged by its object.
    const bool draws = dynamic_cast<Graphic*>(&thing) || dynamic_cast<Renderer*>(&thing);
    if (draws && !static_cast<Component&>(thing).IsEnabled()) return true;
    const Ref<Canvas> canvas = CanvasOf(object);
    // The rectangle always has a value here, because an object under a canvas needs no camera.
    // Objects of the world are not tested against the screen at all, which is why Texts does so
    // for WorldText.
    return canvas && (!canvas->IsEnabled() || IsFadedOut(object) || !IsInView(object, *ScreenRectOf(object)));
}

std::optional<Vec2> CenterOnScreen(SceneObject& object) {
    const std::optional<Rect> rect = ScreenRectOf(object);
    // Asks about the centre point alone. An element whose centre lies past the screen's edge gives
    // nothing, though IsHidden may still count it as visible.
    if (!rect || !IsInView(object, {rect->Center(), rect->Center()})) return std::nullopt;
    return rect->Center();
}

Ref<SceneObject> CoverOf(SceneObject& object, Vec2 point) {
    const Ref<SceneObject> hit = Canvas::ObjectAt(point);
    if (!hit || hit->IsUnder(object)) return {};
    // Any interface object at the point covers an object of the world, which has no draw order to
    // compare. Between interface objects, only one drawn later covers.
    return !CanvasOf(object) || DrawOrderOf(*hit) > DrawOrderOf(object) ? hit : nullptr;
}

std::vector<VisibleText> Texts() {
    std::vector<VisibleText> texts;
    const auto add = [&texts](auto& label, const std::string& text) {
        if (text.empty() || label.GetColor().a <= 0 || IsHidden(label)) return;
        texts.push_back({&label.Object(), WithoutMarkup(text)});
    };
    for (const Ref<Text>& label : FindAll<Text>()) add(*label, label->ShownText());
    for (const Ref<WorldText>& label : FindAll<WorldText>()) {
        if (CenterOnScreen(label->Object())) add(*label, label->GetText());
    }
    return texts;
}

SceneObject* FindText(std::string_view words) {
    SceneObject* best = nullptr;
    std::pair<bool, bool> bestFit;
    for (const auto& [object, text] : Texts()) {
        if (text.find(words) == std::string::npos) continue;
        const std::optional<Vec2> center = CenterOnScreen(*object);
        // Pairs compare by their first member, so an exact but covered text beats an uncovered one
        // that merely contains the words.
        const std::pair fit(Trim(text) == words, center && !CoverOf(*object, *center));
        // Ties keep the earlier find. Testing best first lets in a match that scores false on both
        // counts.
        if (best && fit <= bestFit) continue;
        best = object;
        bestFit = fit;
    }
    return best;
}

}  // namespace ebrin::journey::Sight
