/*
 * Finds the interface components of an object and keeps plain pointers to them. UiRect::Parts
 * calls Refresh each time, so the search runs only when the component count or the last
 * component's id has changed. The object must have at least one component, since back() is read
 * without a check.
 */
#include "engine/ui/layout/UiParts.h"

#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/Mask.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/pointer/PointerHandlers.h"
#include "engine/ui/widgets/Selectable.h"

namespace ebrin {

void UiParts::Refresh(const SceneObject& object) {
    const auto& components = object.Components();
    // The count alone would miss one component being swapped for another, so the id at the end is
    // compared too.
    if (components.size() == m_ComponentCount && components.back()->InstanceId() == m_NewestComponent) return;
    m_ComponentCount = components.size();
    m_NewestComponent = components.back()->InstanceId();

    m_Canvas = object.FindInterface<Canvas>();
    m_CanvasGroup = object.FindInterface<CanvasGroup>();
    m_Graphic = object.FindInterface<Graphic>();
    m_LayoutGroup = object.FindInterface<LayoutGroup>();
    m_Mask = object.FindInterface<Mask>();
    m_Selectable = object.FindInterface<Selectable>();
    m_PointerHandlers.clear();
    for (const auto& component : components) {
        if (dynamic_cast<PointerHandler*>(component.get())) m_PointerHandlers.push_back(component.get());
    }
}

}  // namespace ebrin
