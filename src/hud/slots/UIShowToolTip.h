#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerHandlers.h"

namespace ebrin {

/// Shows a tooltip once the pointer has rested on its object.
class UIShowToolTip : public Component, public HoverHandler {
public:
    COMPONENT(UIShowToolTip, Component, tooltipPrefab, text)

    void ShowToolTip(float delay);
    void CreateToolTip();
    void DestroyToolTip();

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent&) override { DestroyToolTip(); }
    void OnDisable() override { DestroyToolTip(); }

    /// Goes into the template's first text. Without one there is no tooltip.
    std::string text;
    Ref<SceneObject> current;

private:
    Ref<SceneObject> tooltipPrefab;
};

}  // namespace ebrin
