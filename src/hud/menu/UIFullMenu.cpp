/*
 * Raises and lowers the backdrop, for the tabs or for a trade, and keeps the tab bar in step with
 * it.
 */
#include "hud/menu/UIFullMenu.h"

#include "engine/scene/Register.h"
#include "hud/bag/UIBag.h"
#include "hud/menu/UIMenuTopBar.h"
#include "hud/registry/UIUtils.h"
#include "hud/skills/UISkillbar.h"

namespace ebrin {

REGISTER_COMPONENT(UIFullMenu);

void UIFullMenu::Show() {
    m_Panel->SetActive(true);
    ShowTabs(true);
}

void UIFullMenu::ShowMenu(eMenuType menu) {
    Show();
    if (m_TopMenuBar) m_TopMenuBar->FocusOn(menu);
}

void UIFullMenu::Hide() {
    if (UIUtils::m_BagPanel) UIUtils::m_BagPanel->HideItemDetails();
    // The skill bar may hang under another parent while the menu is open; it returns to its dock
    // with dragging off.
    if (m_SkillBar->Object().Parent() != m_SkillBarDock) {
        m_SkillBar->DisableDragAndDrop();
        m_SkillBar->Object().SetParent(m_SkillBarDock);
    }
    m_Panel->SetActive(false);
    ShowTabs(false);
}

void UIFullMenu::ShowTradingPanel() {
    Show();
    if (m_TradingPanel) m_TradingPanel->SetActive(true);
    // Show has just turned the tabs on.
    ShowTabs(false);
}

void UIFullMenu::HideTradingPanel() {
    // Without an open trade this must not lower the backdrop under a tab.
    if (!m_TradingPanel || !m_TradingPanel->IsActive()) return;
    Hide();
    m_TradingPanel->SetActive(false);
}

void UIFullMenu::ShowTabs(bool shown) {
    if (m_TopMenuBar) m_TopMenuBar->m_ButtonsPanel->SetActive(shown);
}

}  // namespace ebrin
