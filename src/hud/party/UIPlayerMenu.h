#pragma once

#include "engine/scene/Component.h"

namespace ebrin {

class Button;
class Player;
class Text;
class UIPortrait;
class UISideBar;

/// The menu on a targeted player within reach: it invites another into the party, and lets the local player leave it.
class UIPlayerMenu : public Component {
public:
    COMPONENT(UIPlayerMenu, Component, m_SideBar, m_Title, m_Portrait, m_Panel, m_Button, m_InviteButton,
              m_LeaveGroupButton, m_Opener)
    HANDLERS(Show, Hide)

    void Show();
    void Hide();

    void OnCreate() override;
    void OnUpdate() override;

private:
    static Ref<Player> TargetInReach();
    static void SendRequest(bool leaving);

    Ref<UISideBar> m_SideBar;
    Ref<Text> m_Title;
    Ref<UIPortrait> m_Portrait;
    Ref<SceneObject> m_Panel;
    Ref<Button> m_Button, m_InviteButton, m_LeaveGroupButton;
    /// On the play screen while the menu has something to offer.
    Ref<SceneObject> m_Opener;
};

}  // namespace ebrin
