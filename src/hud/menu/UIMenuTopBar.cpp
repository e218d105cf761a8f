/*
 * Switches between the tabs, closing the open panels before another one opens. FocusOn is reached
 * from the tab buttons and from UIFullMenu::ShowMenu, which raises the backdrop first. It records
 * the opened panel in m_FocusedPanel, which OnUpdate polls to notice a panel that was closed
 * elsewhere.
 */
#include "hud/menu/UIMenuTopBar.h"

#include <algorithm>

#include "engine/scene/Register.h"
#include "engine/ui/widgets/Button.h"
#include "hud/menu/MenuWindow.h"
#include "hud/menu/UIFullMenu.h"
#include "hud/menu/UIMenu.h"
#include "hud/menu/UISideBar.h"

namespace ebrin {

REGISTER_COMPONENT(UIMenuTopBar);

void UIMenuTopBar::OnCreate() {
    for (const ButtonAndSubMenu& tab : m_ButtonsAndSubMenu) {
        tab.m_Button->m_Button->m_OnClick.SetListener(this, [this, menu = tab.m_MenuType] { FocusOn(menu); });
    }
}

void UIMenuTopBar::OnUpdate() {
    // A tab that a key or its own button has closed must not leave an empty backdrop behind.
    if (m_FocusedPanel && !MenuWindow(m_FocusedPanel).IsShown()) {
        // This also empties m_FocusedPanel, so the branch runs once for each closed panel.
        DesactivateAllButton();
        // A trade uses the same backdrop with the tabs hidden, and must keep it.
        if (m_ButtonsPanel->IsActive()) m_FullMenuPanel->Hide();
    }
    if (!m_FullMenuPanel->m_Panel->IsActive()) return;
    for (const ButtonAndSubMenu& tab : m_ButtonsAndSubMenu) {
        tab.m_Button->Object().SetActive(Utils::IsMenuEnable(tab.m_MenuType));
    }
}

void UIMenuTopBar::FocusOn(eMenuType menu) {
    HideAllPanel();
    m_Menu->m_SideBar->HideSideBarDirect(m_SideMenuPanel);

    const auto tab = std::ranges::find(m_ButtonsAndSubMenu, menu, &ButtonAndSubMenu::m_MenuType);
    // The other panels are closed by now, so a kind without a tab or panel leaves nothing focused.
    if (tab == m_ButtonsAndSubMenu.end() || !tab->m_Panel) return;
    MenuWindow(tab->m_Panel).SetShown(true);
    tab->m_Button->SetFocused(true);
    m_FocusedPanel = tab->m_Panel;
}

void UIMenuTopBar::HideAllPanel() {
    DesactivateAllButton();
    for (const ButtonAndSubMenu& tab : m_ButtonsAndSubMenu) MenuWindow(tab.m_Panel).Close();
}

void UIMenuTopBar::DesactivateAllButton() {
    m_FocusedPanel = nullptr;
    for (const ButtonAndSubMenu& tab : m_ButtonsAndSubMenu) tab.m_Button->SetFocused(false);
}

void UIMenuTopBar::Close() {
    HideAllPanel();
    m_FullMenuPanel->Hide();
}

}  // namespace ebrin
