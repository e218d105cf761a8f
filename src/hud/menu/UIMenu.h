#pragma once

#include "engine/scene/Component.h"

namespace ebrin {

class Button;
class UISideBar;
class UISideMenu;

/// Leads other windows to the side bar and the side menu.
class UIMenu : public Component {
public:
    COMPONENT(UIMenu, Component, m_SideMenu, m_SideBar, m_OpenButton, m_FullGeneral)

    Ref<UISideMenu> m_SideMenu;
    Ref<UISideBar> m_SideBar;
    Ref<Button> m_OpenButton;
    Ref<SceneObject> m_FullGeneral;
};

/// One tab of the full-screen menu.
class UIMenuButton : public Component {
public:
    COMPONENT(UIMenuButton, Component, m_Button, m_BackgroundActivated, m_BackgroundDisactivated)
    HANDLERS(Activated, Disactivated)

    /// For scenes. They name the state that the tab leaves.
    void Activated() { ShowBackground(false); }
    void Disactivated() { ShowBackground(true); }

    void SetFocused(bool focused);

    Ref<Button> m_Button;
    Ref<SceneObject> m_BackgroundActivated;
    Ref<SceneObject> m_BackgroundDisactivated;

private:
    void ShowBackground(bool activated);
};

class UIMenuCharacter : public Component {
public:
    COMPONENT(UIMenuCharacter, Component, m_Panel)
    HANDLERS(Show, Hide)

    void Show() { m_Panel->SetActive(true); }
    void Hide() { m_Panel->SetActive(false); }

    Ref<SceneObject> m_Panel;
};

}  // namespace ebrin
