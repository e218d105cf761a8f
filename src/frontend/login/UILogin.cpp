/*
 * Runs the login window, from restoring the cached account to starting a connection. While the
 * window is visible, OnUpdate refreshes the link state, copies the typed account into the lobby
 * manager and reads the keys; while it is hidden, OnUpdate only watches the map link. A typed
 * login passes through LoginWithTypedAccount to Login, which blocks the buttons, starts the wait
 * for a pong and then connects and pings. m_ButtonDisable and m_PongWait belong together: whoever
 * changes the one has to deal with the other.
 */
#include "frontend/login/UILogin.h"

#include "appearance/audio/UIVolume.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/Device.h"
#include "engine/scene/Register.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/Toggle.h"
#include "foundation/cache/CacheFile.h"
#include "foundation/config/ScriptableConfig.h"
#include "foundation/runtime/Objects.h"
#include "foundation/runtime/Role.h"
#include "foundation/scenes/LoadingScreen.h"
#include "foundation/text/Language.h"
#include "frontend/language/UILanguage.h"
#include "frontend/login/UIMessageNew.h"
#include "frontend/login/UIRegister.h"
#include "hud/registry/UIUtils.h"
#include "net/lobby/LobbyConnector.h"
#include "net/lobby/LobbyNetworkManager.h"
#include "net/map/NetworkManagerMMO.h"
#include "net/map/NetworkMap.h"
#include "world/Lookups.h"

namespace ebrin {
namespace {

/// How long the buttons rest after a login, and the lobby has to answer its ping.
constexpr float kLoginSeconds = 5;

bool IsTestRealmCode(const std::string& text) {
    constexpr std::string_view kKey = "TestRealmCode";
    // Without the key in the configuration no text matches, and an empty field never does.
    return !text.empty() && ScriptableConfig::HasKeyValueConfig(kKey) &&
           text == ScriptableConfig::GetStringForKey(kKey);
}

}  // namespace

REGISTER_COMPONENT(UILogin);

void UILogin::OnCreate() {
    LobbyWindows::m_Login.Set(this);
    buttonLogin->m_OnClick.SetListener(this, &UILogin::LoginWithTypedAccount);
    PrepareExternalSignIn();
}

void UILogin::OnStart() {
    RestoreAccount();
    Audio::SetListenerVolume(UIVolume::PreferredVolume());
    Utils::SetLanguage(UILanguage::PreferredLanguage());
    if (m_Language) m_Language->ShowClientLanguage();
    m_StandaloneMode->SetActive(!Device::IsMobile());
    m_DebugContainer->SetActive(Device::RunningPlatform() != DevicePlatform::Android);
    GetNews();
    Application::FramePresented().Connect(this, &UILogin::NoteShown);
}

void UILogin::NoteShown() {
    // Frames presented while the panel is hidden do not count; the listener stays connected until
    // one shows it.
    if (!panel->IsActive()) return;
    // Start-up is timed to this line: the window is usable once a player sees it, not once it is loaded.
    Log::Info("Login window shown");
    Application::RememberPicturesShown();
    Application::FramePresented().Disconnect(this);
}

void UILogin::RestoreAccount() {
    UIUtils::LoadCacheFile(m_LobbyManager->m_Login, UIUtils::kLoginCache);
    accountInput->SetText(m_LobbyManager->m_Login.m_AccountName);
    passwordInput->SetText(m_LobbyManager->m_Login.m_Pwd);
}

void UILogin::OnUpdate() {
    // Once hidden here, the window takes the early return below in the same frame.
    if (Utils::ClientLocalPlayer()) Hide();
    if (!panel->IsActive()) return WatchMapLink();

    ShowLinkState();
    StoreTypedAccount();
    HandleKeys();
    Utils::InvokeMany<UILogin>(*this, "Update_");
}

/// Catches a connection to a map server that never produced the player.
void UILogin::WatchMapLink() {
    if (Utils::IsServer() || Utils::ClientLocalPlayer() || !m_NetworkManager->IsNetworkActive()) return;
    // A missing player is normal while a scene loads or the server is being switched; otherwise
    // the connection is given up.
    if (!LoadingScreen::m_LoadingScene && !NetworkMap::m_SwitchingServer) Disconnect();
}

void UILogin::ShowLinkState() {
    const bool isUp = LobbyConnector::IsUp();
    m_ConnectionAttempt->Object().SetActive(!isUp);
    m_PanelLoginField->SetActive(isUp && !Device::IsMobile());
    m_PTRLabel->SetActive(LobbyNetworkManager::m_PtrMod);

    // Two separate blocks: a map connection that is already active, and the rest period that Login
    // starts.
    const bool mayLogIn = !m_NetworkManager->IsNetworkActive() && !m_ButtonDisable;
    buttonLogin->SetInteractable(mayLogIn);
    m_ButtonGuest->SetInteractable(mayLogIn);
}

void UILogin::HandleKeys() {
    // While the registration form is open, Tab and Return must not act on the fields behind it.
    if (UIUtils::m_UIRegister && UIUtils::m_UIRegister->m_Panel->IsActive()) return;
    if (Input::GetKeyDown(KeyCode::Tab)) {
        if (accountInput->IsFocused()) {
            passwordInput->Focus();
        } else if (passwordInput->IsFocused()) {
            accountInput->Focus();
        }
    }
    if (Input::GetKeyDown(KeyCode::Return)) LoginWithTypedAccount();
}

void UILogin::StoreTypedAccount() {
    m_LobbyManager->m_Login.m_AccountName = accountInput->GetText();
    m_LobbyManager->m_Login.m_Pwd = passwordInput->GetText();
}

// Goes through the visible fields, because LoginWithTypedAccount reads the account back from them.
void UILogin::LoginAs(const LoginDatas& account) {
    accountInput->SetText(account.m_AccountName);
    passwordInput->SetText(account.m_Pwd);
    LoginWithTypedAccount();
}

void UILogin::LoginWithTypedAccount() {
    LobbyNetworkManager::m_LoginGoogle.m_AccountName = "";
    // LoginAs may have changed the fields since the last OnUpdate, so the copy made there can be
    // out of date.
    StoreTypedAccount();
    Login(false);
}

// The order matters. The realm switch may drop the link, so it precedes AwaitPong, which notes
// whether the link is up. DisableButton stops any running wait, so it must come before the new one
// starts. The ping goes last, so that AwaitPong has recorded the pong from before it.
void UILogin::Login(bool isGuest) {
    SwitchRealmIfAsked();
    Utils::m_IsServerTEST = m_IsServerToggle->IsOn();
    DisableButton();
    AwaitPong();
    m_LobbyManager->Connect(Utils::m_IsServerTEST, isGuest);
    LobbyNetworkManager::PingSocket();
}

void UILogin::SwitchRealmIfAsked() {
    if (!IsTestRealmCode(accountInput->GetText())) return;
    LobbyConnector::Disconnection();
    // With the code gone from the field, the next login does not switch and disconnect again.
    accountInput->SetText("");
    LobbyNetworkManager::m_PtrMod = true;
}

/// A link that comes up during the wait has not been pinged, and is not judged.
void UILogin::AwaitPong() {
    m_PongWait =
        CallAfter(kLoginSeconds, [this, pinged = LobbyConnector::IsUp(), before = LobbyNetworkManager::m_LastPong] {
            m_ButtonDisable = false;
            if (pinged && LobbyNetworkManager::m_LastPong == before && panel->IsActive())
                LobbyConnector::Disconnection();
        });
}

void UILogin::EnableButton() {
    m_PongWait.Stop();
    m_ButtonDisable = false;
}

// Stopping the wait also cancels its release of the buttons. A caller has to start a new wait, as
// Login does, or rely on EnableButton.
void UILogin::DisableButton() {
    m_PongWait.Stop();
    m_ButtonDisable = true;
}

void UILogin::SetConnectionState(const std::string& text) {
    m_ConnectionAttempt->SetText(text);
}

void UILogin::Disconnect() {
    m_NetworkManager->OnClientDisconnect();
}

void UILogin::LinkTo(const std::string& url) {
    Desktop::OpenLink(url);
}

}  // namespace ebrin
