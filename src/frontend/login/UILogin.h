#pragma once

#include <optional>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/Component.h"
#include "frontend/signin/FirebaseAuth.h"
#include "net/lobby/LobbyWindows.h"

namespace ebrin {

class Button;
class InputField;
class LobbyNetworkManager;
class NetworkManagerMMO;
class Text;
class Toggle;
class UILanguage;
class UIMessageNew;

/// The front door: it starts logins and shows the state of the lobby link, which the lobby manager owns.
class UILogin : public Component, public ILoginWindow {
public:
    COMPONENT(UILogin, Component, panel, m_PanelLoginField, m_ConnectionAttempt, statusText, accountInput,
              passwordInput, buttonLogin, m_ButtonGuest, m_Language, m_IsServerToggle, m_PTRLabel, m_DebugContainer,
              m_StandaloneMode, m_NetworkManager, m_LobbyManager, m_ButtonGoogle, m_ButtonApple, m_NewsPanel,
              m_MessageNew, m_MessageNewContent)
    HANDLERS(Login, Disconnect, LinkTo, OnLogIn)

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
    /// With Apple on an iPhone, and with Google on Android.
    void OnLogIn();
    void GetNews();

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    Ref<SceneObject> panel;
    Ref<LobbyNetworkManager> m_LobbyManager;

private:
    void RestoreAccount();
    /// Once, at the first frame on the screen that shows the window.
    void NoteShown();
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

    bool m_ButtonDisable = false;
    RoutineHandle m_PongWait;

    // External sign-in (LoginExternal.cpp): the phone's kit, then Firebase, then the lobby

    /// Null when the sign-in failed.
    using UserCallback = std::function<void(const FirebaseUser*)>;

    void PrepareExternalSignIn();
    void CheckFirebaseDependencies();
    void ShowStatus(const std::string& text);
    void OnLogInGoogle();
    void OnAuthenticationFinished(const GoogleSignInResult& result);
    void SignInWithGoogleOnFirebase(const std::string& idToken);
    void OnLogIOS();
    void PerformLoginWithAppleIdAndFirebase(const UserCallback& done);
    void PerformFirebaseAuthentication(const AppleSignInResult& apple, const std::string& rawNonce,
                                       const UserCallback& done);
    static void HandleSignInWithUser(const FirebaseResult<FirebaseUser>& result, const UserCallback& done);
    void SignInOnFirebase(const FirebaseCredential& credential,
                          std::function<void(const FirebaseResult<FirebaseUser>&)> done);
    void LoginWithTokenOf(const FirebaseUser& user, bool tokenIsAccountName);

    Ref<SceneObject> m_ButtonGoogle;
    Ref<SceneObject> m_ButtonApple;
    std::optional<GoogleSignInConfiguration> configuration;
    std::unique_ptr<SignInKit> m_SignInKit;
    std::optional<FirebaseAuth> authFirebase;

    // News (LoginNews.cpp)

    void ShowNews(const nlohmann::json& messages);

    /// Hidden until there is something to read.
    Ref<SceneObject> m_NewsPanel;
    Ref<UIMessageNew> m_MessageNew;
    Ref<SceneObject> m_MessageNewContent;
};

}  // namespace ebrin
