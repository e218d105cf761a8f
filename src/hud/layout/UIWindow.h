#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerHandlers.h"

namespace ebrin {

enum class CloseOption : std::int32_t { DoNothing, DeactivateWindow, DestroyWindow };

/// The title bar of its parent: dragging it moves the window, and the first button in it closes the window.
/// The window is sent "OnWindowDrag" and "OnWindowClose".
class UIWindow : public Component, public DragHandler {
public:
    COMPONENT(UIWindow, Component, onClose)
    HANDLERS(OnClose)

    void HandleDrag(const PointerEvent& event);
    void OnClose();

    void OnCreate() override;
    void OnDrag(const PointerEvent& event) override { HandleDrag(event); }

private:
    CloseOption onClose = CloseOption::DoNothing;
    Ref<SceneObject> window;
};

}  // namespace ebrin
