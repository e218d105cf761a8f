/*
 * Runs the side menu, whose buttons lead to the tabs of the full-screen menu. It appears in the
 * side bar when there is one, and is otherwise simply switched on and off. OnCreate wires the
 * buttons, and OnUpdate refreshes which of them are offered while the menu is open.
 */
#include "hud/menu/UISideMenu.h"

#include "engine/scene/Register.h"
#include "engine/ui/widgets/Button.h"
#include "foundation/runtime/Objects.h"
#include "hud/menu/MenuWindow.h"
#include "hud/menu/UIFullMenu.h"
#include "hud/menu/UIMenu.h"
#include "hud/menu/UISideBar.h"
#include "hud/registry/UIUtils.h"

namespace ebrin {

REGISTER_COMPONENT(UISideMenu);

void UISideMenu::OnCreate() {
    for (const ButtonSideMenu& entry : m_ButtonsAndSubMenu) {
        entry.m_Button->m_OnClick.SetListener(this, [this, menu = entry.m_MenuType] { Open(menu); });
    }
    m_CloseButton->m_OnClick.SetListener(this, [this] { Hide(); });
}

void UISideMenu::OnUpdate() {
    if (!m_SideMenu->IsActive()) return;
    // Done on each update, so a kind unlocked while the menu is open appears at once.
    UpdateEnableButtons();
    Utils::InvokeMany<UIMenu>(*m_Menu, "Update_");
}

void UISideMenu::UpdateEnableButtons() {
    for (const ButtonSideMenu& entry : m_ButtonsAndSubMenu) {
        entry.m_Button->Object().Parent()->SetActive(Utils::IsMenuEnable(entry.m_MenuType));
    }
}

void UISideMenu::Open(eMenuType menu) {
    // Guild and friends have no tab to focus; ShowGuild and ShowFriends open their windows.
    if (menu != eMenuType::Guild && menu != eMenuType::Friends) m_FullGeneral->ShowMenu(menu);
    m_Menu->m_SideBar->HideSideBar();
}

void UISideMenu::Show() {
    m_SideBar ? m_SideBar->ShowSideBar(m_SideMenu) : m_SideMenu->SetActive(true);
}

void UISideMenu::Hide() {
    // The side bar ignores this when it holds another window.
    m_SideBar ? m_SideBar->HideSideBarDirect(m_SideMenu) : m_SideMenu->SetActive(false);
}

void UISideMenu::ShowGuild() {
    Hide();
    MenuWindow(UIUtils::m_UIGuildPanel).SetShown(true);
}

void UISideMenu::ShowFriends() {
    Hide();
    MenuWindow(UIUtils::m_FriendPanel).SetShown(true);
}

void UISideMenu::Kill() {
    // The question is taken down before the shutdown is asked for.
    CancelLeaveGame();
    Utils::Shutdown();
}

}  // namespace ebrin
