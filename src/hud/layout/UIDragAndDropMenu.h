/*
 * Declares a drag that starts on pointer down, where the positions of window and mouse are
 * recorded, and moves the window on each update until release.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerHandlers.h"

namespace ebrin {

class UiRect;

/// Lets the pointer carry a window about, inside its parent.
class UIDragAndDropMenu : public Component, public PressHandler {
public:
    COMPONENT(UIDragAndDropMenu, Component, m_ParentRT, m_MyRect)

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { m_MouseDown = false; }
    void OnUpdate() override;
    // Otherwise a window disabled in mid-drag could still follow the pointer when shown again.
    void OnDisable() override { m_MouseDown = false; }

private:
    Ref<UiRect> m_ParentRT;
    Ref<UiRect> m_MyRect;
    bool m_MouseDown = false;
    Vec2 m_StartMousePos;
    Vec2 m_StartPos;
};

}  // namespace ebrin
