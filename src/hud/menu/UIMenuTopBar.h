/*
 * Declares the tab bar and the entries that tie a menu kind to its button and panel.
 */
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "foundation/runtime/Menus.h"

namespace ebrin {

class UIFullMenu;
class UIMenu;
class UIMenuButton;

struct ButtonAndSubMenu {
    eMenuType m_MenuType = eMenuType::Bag;
    Ref<UIMenuButton> m_Button;
    // When empty, choosing the tab only closes the others.
    OptionalRef<SceneObject> m_Panel;
    FIELDS(ButtonAndSubMenu, m_MenuType, m_Button, m_Panel)
};

/// The tabs of the full-screen menu.
class UIMenuTopBar : public Component {
public:
    COMPONENT(UIMenuTopBar, Component, m_Menu, m_SideMenuPanel, m_FullMenuPanel, m_ButtonsPanel, m_ButtonsAndSubMenu)
    HANDLERS(Close)

    void FocusOn(eMenuType menu);
    void HideAllPanel();
    // Also forgets the focused panel, but closes nothing.
    void DesactivateAllButton();
    void Close();

    void OnCreate() override;
    void OnUpdate() override;

    // UIFullMenu switches this off during a trade.
    Ref<SceneObject> m_ButtonsPanel;

private:
    Ref<UIMenu> m_Menu;
    Ref<SceneObject> m_SideMenuPanel;
    Ref<UIFullMenu> m_FullMenuPanel;
    std::vector<ButtonAndSubMenu> m_ButtonsAndSubMenu;

    // The panel FocusOn opened last; empty when none is focused.
    Ref<SceneObject> m_FocusedPanel;
};

}  // namespace ebrin
