/*
 * On a phone, fits the root's anchors to the safe area whenever the orientation changes.
 */
#include "hud/layout/UIGUICamera.h"

#include "engine/core/ProcessState.h"
#include "engine/platform/Device.h"
#include "engine/scene/Register.h"
#include "engine/ui/layout/UiRect.h"

namespace ebrin {

REGISTER_COMPONENT(UIGUICamera);
ON_PROCESS_RESET(UIGUICamera::m_LastRotation = {});

void UIGUICamera::OnUpdate() {
    if (!Device::IsMobile() || Screen::Orientation() == m_LastRotation) return;
    m_LastRotation = Screen::Orientation();
    RefreshSafeZone();
}

void UIGUICamera::RefreshSafeZone() {
    const Ref<UiRect> rect = Object().GetComponent<UiRect>();
    if (!rect) return;
    const Rect safe = Screen::SafeArea();
    const Vec2 screen = Screen::Size();
    // Anchors are fractions, so pixels are divided by the screen size: a safe area starting at 100
    // of 2000 gives 0.05.
    rect->SetAnchor({safe.m_Min / screen, safe.m_Max / screen});
}

}  // namespace ebrin
