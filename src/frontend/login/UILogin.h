#pragma once

#include "engine/scene/Component.h"
#include "net/lobby/LobbyWindows.h"

namespace ebrin {

class Button;
class InputField;
class LobbyNetworkManager;
class NetworkManagerMMO;
class Text;
class Toggle;
class UILanguage;

/// The front door: it starts logins and shows the state of the lobby link, which the lobby manager owns.
class UILogin : public Component, public ILoginWindow {
public:
    COMPONENT(UILogin, Component, panel, m_PanelLoginField, m_ConnectionAttempt, statusText, accountInput,
              passwordInput, buttonLogin, m_ButtonGuest, m_Language, m_IsServerToggle, m_PTRLabel, m_DebugContainer,
              m_StandaloneMode, m_NetworkManager, m_LobbyManager)
    HANDLERS(Login, Disconnect, LinkTo)

    void Show() override { panel->SetActive(true); }
    void Hide() override { panel->SetActive(false); }
    /// Both end the wait for a pong: they are called when the lobby has answered, or the link is gone.
    void EnableButton() override;
    void DisableButton() override;
    void SetConnectionState(const std::string& text) override;
    void LoginAs(const LoginDatas& account) override;

    void Login(bool isGuest);
    /// As if the map server's link had been lost.
    void Disconnect();
    void LinkTo(const std::string& url);

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    Ref<SceneObject> panel;

private:
    void RestoreAccount();
    void WatchMapLink();
    void ShowLinkState();
    void HandleKeys();
    void StoreTypedAccount();
    /// Never with an external account.
    void LoginWithTypedAccount();
    void SwitchRealmIfAsked();
    void AwaitPong();

    Ref<SceneObject> m_PanelLoginField;
    Ref<Text> m_ConnectionAttempt;
    /// The progress of an external sign-in.
    Ref<Text> statusText;
    Ref<InputField> accountInput;
    Ref<InputField> passwordInput;
    Ref<Button> buttonLogin;
    Ref<Button> m_ButtonGuest;
    OptionalRef<UILanguage> m_Language;
    Ref<Toggle> m_IsServerToggle;
    Ref<SceneObject> m_PTRLabel;
    Ref<SceneObject> m_DebugContainer;
    Ref<SceneObject> m_StandaloneMode;
    Ref<NetworkManagerMMO> m_NetworkManager;
    Ref<LobbyNetworkManager> m_LobbyManager;

    bool m_ButtonDisable = false;
    RoutineHandle m_PongWait;
};

}  // namespace ebrin
