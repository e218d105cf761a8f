#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "foundation/runtime/Menus.h"

namespace ebrin {

class Button;
class UIFullMenu;
class UIMenu;
class UISideBar;

struct ButtonSideMenu {
    eMenuType m_MenuType = eMenuType::Bag;
    /// Its parent is hidden while the kind is locked.
    Ref<Button> m_Button;
    FIELDS(ButtonSideMenu, m_MenuType, m_Button)
};

/// A button for each menu, and the question before leaving the game.
class UISideMenu : public Component {
public:
    COMPONENT(UISideMenu, Component, m_Menu, m_SideMenu, m_SideBar, m_ButtonsAndSubMenu, m_CloseButton,
              m_LeaveConfirmPanel, m_FullGeneral)
    HANDLERS(ShowHideMenu, Show, Hide, ShowGuild, ShowFriends, ShowConfirmPanel, CancelLeaveGame, Kill)

    void UpdateEnableButtons();

    void ShowHideMenu() { m_SideMenu->IsActive() ? Hide() : Show(); }
    void Show();
    void Hide();

    /// These two are windows of their own, not tabs.
    void ShowGuild();
    void ShowFriends();

    void ShowConfirmPanel() { m_LeaveConfirmPanel->SetActive(true); }
    void CancelLeaveGame() { m_LeaveConfirmPanel->SetActive(false); }
    void Kill();

    void OnCreate() override;
    void OnUpdate() override;

private:
    void Open(eMenuType menu);

    Ref<UIMenu> m_Menu;
    Ref<SceneObject> m_SideMenu;
    OptionalRef<UISideBar> m_SideBar;
    std::vector<ButtonSideMenu> m_ButtonsAndSubMenu;
    Ref<Button> m_CloseButton;
    Ref<SceneObject> m_LeaveConfirmPanel;
    Ref<UIFullMenu> m_FullGeneral;
};

}  // namespace ebrin
