/*
 * Holds one window beside the play screen and narrows that screen to make room. The direct mode
 * uses the window's own width and leaves m_TotalPercent alone. The sliding mode moves
 * m_TotalPercent by m_Offset on a timer, and SetSideBarPercent lays everything out for that share
 * and stops the timer at either end. Both modes share m_CurrentObject.
 */
#include "hud/menu/UISideBar.h"

#include "engine/render/Screen.h"
#include "engine/render/world/Camera.h"
#include "engine/scene/Register.h"
#include "engine/ui/layout/UiRect.h"
#include "hud/layout/UIGUICamera.h"
#include "hud/registry/UIUtils.h"

namespace ebrin {
namespace {

constexpr float kSlideTickSeconds = 0.05f;
// A share of the width per tick: opening to the default 0.5 takes five ticks.
constexpr float kSlideStep = 0.1f;

void NarrowPlayScreen(float width) {
    UiRect::Of(UIUtils::m_UIGUICamera->Object()).SetMargin({{0, 0}, {width, 0}});
}

}  // namespace

REGISTER_COMPONENT(UISideBar);

void UISideBar::ShowSideBar(const Ref<SceneObject>& window) {
    Hold(window);
    SetSideBar(window);
    if (auto* friends = static_cast<Component*>(UIUtils::m_UIFriendMenuMobile.Target())) {
        if (friends->Object().IsActive()) friends->Object().SendMessage("Hide");
    }
}

void UISideBar::HideSideBarDirect(const Ref<SceneObject>& window) {
    // A caller may ask for its window to be hidden after another has taken the place; the newer
    // one then stays.
    if (window != m_CurrentObject) return;
    if (window) window->SetActive(false);
    SetSideBar({});
}

void UISideBar::SetSideBar(const Ref<SceneObject>& window) {
    NarrowPlayScreen(window ? UiRect::Of(*window).Size().x : 0);
}

void UISideBar::Hold(const Ref<SceneObject>& window) {
    // The window must not be empty. The one it replaces is switched off first, so two are not
    // shown together.
    if (m_CurrentObject && m_CurrentObject != window) m_CurrentObject->SetActive(false);
    m_CurrentObject = window;
    window->SetActive(true);
}

void UISideBar::ShowSideBar(const Ref<SceneObject>& window, float maxPercent, bool directly) {
    Hold(window);
    m_MaxPercent = maxPercent;
    m_Panel->SetActive(true);
    directly ? SetSideBarPercent(maxPercent) : Slide(kSlideStep);
}

void UISideBar::HideSideBar() {
    // A window shown in the direct mode leaves the share at 0, so this does nothing for it.
    if (m_TotalPercent > 0) Slide(-kSlideStep);
}

void UISideBar::HideSideBar(const Ref<SceneObject>& window) {
    if (window == m_CurrentObject) HideSideBar();
}

void UISideBar::Slide(float step) {
    m_Offset = step;
    // One timer runs at a time. A change of direction midway goes on from the share reached so
    // far.
    m_Animation.Stop();
    m_Animation = CallEvery(0, kSlideTickSeconds, [this] { TimerAnimation(); });
}

void UISideBar::TimerAnimation() {
    m_TotalPercent += m_Offset;
    SetSideBarPercent(m_TotalPercent);
}

void UISideBar::SetSideBarPercent(float percent) {
    if (percent <= 0) {
        percent = m_TotalPercent = 0;
        m_Animation.Stop();
        m_Panel->SetActive(false);
        if (m_CurrentObject) m_CurrentObject->SetActive(false);
    } else if (percent >= m_MaxPercent) {
        // Overshoot is cut back to the limit, and the running total with it, so closing starts
        // from exactly there.
        percent = m_TotalPercent = m_MaxPercent;
        m_Animation.Stop();
    }

    SceneObject& playScreen = UIUtils::m_UIGUICamera->Object();
    NarrowPlayScreen(percent * UiRect::Of(*playScreen.Parent()).Size().x);

    // What slides is as wide as the screen, and comes in from beyond its right edge.
    const Vec2 screen = Screen::Size();
    // On a screen 1920 wide, a share of 0 puts the middle at 2880 and the left edge at 1920, just
    // out of sight; a share of 0.5 puts them at 1920 and 960.
    const Vec2 middle((1.5f - percent) * screen.x, playScreen.Position2D().y);
    Object().SetPosition(middle);
    if (m_CurrentObject) m_CurrentObject->SetPosition(middle);

    if (m_MainCamera) {
        const Rect viewport = m_MainCamera->Viewport();
        m_MainCamera->SetViewport(Rect::FromSize(viewport.m_Min, {(1 - percent) * screen.x, viewport.Size().y}));
    }
    UIUtils::m_UIGUICamera->RefreshSafeZone();
}

}  // namespace ebrin
