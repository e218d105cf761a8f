/*
 * Keeps the lobby link up and acts on what it brings. A timer starts connection attempts, while
 * the update pumps the link, handles a fresh connection or a lost map link, and otherwise
 * dispatches the received packets. The flag m_HasBeenDisconnected joins the two: an attempt sets
 * it, and the first update with the link up clears it. A lost link returns a client to the login
 * window and makes a server quit. The other methods fill in packets and hand them to
 * LobbyConnector.
 */
#include "net/lobby/LobbyNetworkManager.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Strings.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/scene/Find.h"
#include "engine/scene/Register.h"
#include "foundation/cache/CacheFile.h"
#include "foundation/config/ScriptableConfig.h"
#include "foundation/content/TrackedBundleVersion.h"
#include "foundation/runtime/Role.h"
#include "foundation/scenes/LoadingScreen.h"
#include "foundation/text/ClientScriptableString.h"
#include "foundation/text/Language.h"
#include "net/lobby/LobbyConnector.h"
#include "net/lobby/LobbyWindows.h"
#include "net/lobby/packets/ClientToLobby.h"
#include "net/lobby/packets/Liveness.h"
#include "net/lobby/packets/MapServerToLobby.h"
#include "net/map/NetworkManagerMMO.h"
#include "net/map/NetworkMap.h"

namespace ebrin {
namespace {

constexpr float kReconnectPeriod = 3;

}  // namespace

REGISTER_COMPONENT(LobbyNetworkManager);

ON_PROCESS_RESET(LobbyNetworkManager::m_LoginGoogle = {}; LobbyNetworkManager::m_PtrMod = false;
                 LobbyNetworkManager::m_LastPong.reset());

void LobbyNetworkManager::OnStart() {
    if (Utils::IsServer()) Log::Info("Headless mode detected, starting server");
    // The mode is switched on only by a key that is present and reads as 1; other text leaves it
    // as it was.
    if (ScriptableConfig::HasKeyValueConfig("PTRMod") &&
        ParseNumber<int>(ScriptableConfig::GetStringForKey("PTRMod")) == 1) {
        m_PtrMod = true;
    }
    // Made before the timer starts, as TryToConnectTimer does nothing without an instance.
    LobbyConnector::InstanceOrNew();
    // The signal is static, so this connection outlasts each connector that is dropped and
    // replaced.
    LobbyConnector::m_OnDisconnected.Connect(this, &LobbyNetworkManager::OnDisconnected);
    CallEvery(0, kReconnectPeriod, [this] { TryToConnectTimer(); });
}

void LobbyNetworkManager::OnUpdate() {
    // Replaces the instance that a loss in the previous frame dropped, so that the timer has one
    // to connect.
    LobbyConnector::InstanceOrNew();
    // Pumped before IsUp is asked, so a loss noticed now ends the update on the next line.
    LobbyConnector::Pump();
    if (!LobbyConnector::IsUp()) return;
    if (!m_NetworkManager) m_NetworkManager = FindFirst<NetworkManagerMMO>();

    // Reading also clears the flag, so this runs once for each new link. Only a client still on a
    // map server logs in again unprompted. Packets already received wait in the queue until the
    // next frame.
    if (std::exchange(m_HasBeenDisconnected, false)) {
        if (IsOnMapServer()) Connect(Utils::IsServer(), false);
        return;
    }
    // When the map link is lost, the lobby link is closed too; a later pump then raises
    // OnDisconnected, which does the cleaning up.
    if (m_NetworkManager && std::exchange(m_NetworkManager->m_HasBeenDisconnected, false)) {
        return LobbyConnector::Disconnection();
    }
    for (const Bytes& payload : LobbyConnector::GetPacketQueue()) {
        // A payload that yields no packets is skipped, and those after it are still handled. One
        // payload can hold several packets.
        if (const auto packets = Serialize::fromBytes(payload)) {
            for (const AnyPacket& packet : *packets) Dispatch(packet);
        }
    }
}

void LobbyNetworkManager::OnQuit() {
    LobbyConnector::Disconnection();
}

void LobbyNetworkManager::OnDestroy() {
    Log::Info("DESTROY LobbyNetworkManager");
}

void LobbyNetworkManager::TryToConnectTimer() {
    if (!LobbyConnector::Instance() || LobbyConnector::IsUp()) return;
    // Set before the attempt and not at a loss, so the very first connection also passes through
    // the branch in OnUpdate that clears it.
    m_HasBeenDisconnected = true;
    TryConnection(0);
    if (ILoginWindow* login = LobbyWindows::m_Login.Get()) login->SetConnectionState("Connection attempt...");
}

void LobbyNetworkManager::TryConnection(std::int32_t triedNumber) {
    std::string host = ScriptableConfig::GetStringForKey(m_PtrMod ? "PTRLobbyIP" : "LobbyIP");
    std::optional<std::uint16_t> port;
    if (!host.empty())
        port = ParseNumber<std::uint16_t>(ScriptableConfig::GetStringForKey(m_PtrMod ? "PTRLobbyPort" : "LobbyPort"));
    // The port stays empty both when the host is missing and when the port is no number, so one
    // check covers both.
    if (!port) return ShowPopUp("Error: Config file corrupt", false);
    // The range is a single port, which try number 0 addresses exactly.
    LobbyConnector::Config(std::move(host), *port, *port);
    LobbyConnector::InstanceOrNew().TryConnection(triedNumber);
}

void LobbyNetworkManager::OnDisconnected() {
    // Stopped first, so that a join under way does not go on while the world is being left.
    m_Joining.Stop();
    if (!Utils::IsServer()) {
        // The map may still have been loading: nothing of that may stay over the login window, or start later.
        if (const Ref<NetworkManagerMMO> manager = FindFirst<NetworkManagerMMO>()) manager->LeaveWorld();
        for (const Ref<NetworkMap>& map : FindAll<NetworkMap>()) map->StopRoutines();
        // Static, so it outlives the stopped routines and would go on reporting a switch.
        NetworkMap::m_SwitchingServer = false;
        LoadingScreen::ResetLoadingScene();
    }
    if (ILoginWindow* login = LobbyWindows::m_Login.Get()) {
        login->EnableButton();
        login->SetConnectionState(Localised(eClientStrings::ConnectionFailed));
        login->Show();
    }
    // A failed attempt raises the same signal as a lost link, so it ends a server as well.
    if (Utils::IsServer()) Application::Quit();
}

bool LobbyNetworkManager::IsOnMapServer() const {
    return m_NetworkManager && m_NetworkManager->IsNetworkActive();
}

// A template, so that LoginMsg and RegisterMsg can share it by having the same member names,
// without a common base.
template <class Request>
void LobbyNetworkManager::DescribeClient(Request& request) const {
    request.m_Version = Device::ApplicationVersion();
    request.m_Platform = Device::PlatformName();
    request.m_DeviceModel = Device::Model();
    request.m_VersionBundle = TrackedBundleVersion::Current().version;
    request.m_Language = static_cast<std::uint8_t>(Utils::m_LanguageClient);
    request.m_AlreadyOnServer = IsOnMapServer();
}

void LobbyNetworkManager::Connect(bool isServer, bool isGuest) {
    // On a server this sends nothing.
    if (LobbyConnector::IsUp() && !isServer) OnClientConnected(isGuest);
}

void LobbyNetworkManager::OnClientConnected(bool isGuest) {
    Log::Info("OnClientConnect");
    LoginMsg login{.m_IsGoogleAuth = !m_LoginGoogle.m_AccountName.empty()};
    // A Google account name, once set, takes precedence over the stored login.
    const LoginDatas& account = login.m_IsGoogleAuth ? m_LoginGoogle : m_Login;
    // A guest sends a fixed account name and the stored hash in the two fields that otherwise hold
    // name and password.
    login.m_Account = isGuest ? NullableString(LoginMsg::kGuestAccount) : account.m_AccountName;
    login.m_PasswordOrGuestHash = isGuest ? m_Login.m_GuestHash : account.m_Pwd;
    DescribeClient(login);
    LobbyConnector::Send(login);
    // Written without waiting for the lobby's answer. Only m_Login is saved, even when the Google
    // account was used.
    UIUtils::SaveCacheFile(m_Login, UIUtils::kLoginCache);
}

void LobbyNetworkManager::RegisterClient(const std::string& email, const std::string& password, bool newsletter) const {
    RegisterMsg form{.m_Account = email, .m_Password = password, .m_Newsletter = newsletter};
    DescribeClient(form);
    LobbyConnector::Send(form);
}

void LobbyNetworkManager::PingSocket() {
    LobbyConnector::Send(PingMsg());
}

void LobbyNetworkManager::RequestTovraCoinAmount() {
    LobbyConnector::Send(RequestTovraCoinAmountClient());
}

void LobbyNetworkManager::RequestTovraCoinAmountServer(std::int32_t accountId) {
    // The namespace is needed because the plain name means this method here.
    LobbyConnector::Send(ebrin::RequestTovraCoinAmountServer{.m_AccountId = accountId});
}

void LobbyNetworkManager::SendTryBuyServiceClient(std::vector<ShopOrder> orders) {
    LobbyConnector::Send(RequestBuyShopClient{.m_BuyInfo = std::move(orders)});
}

void LobbyNetworkManager::ShowPopUp(const std::string& message, bool goToLoginUI) {
    LobbyWindows::m_ErrorPopup.Emit(message);
    // With false the current window stays, as after the configuration error in TryConnection.
    if (goToLoginUI) GoToLoginUI();
}

void LobbyNetworkManager::GoToLoginUI() {
    // Either window may be absent, so each is checked on its own.
    if (ICharacterWindow* characters = LobbyWindows::m_Character.Get()) characters->Hide();
    if (ILoginWindow* login = LobbyWindows::m_Login.Get()) login->Show();
}

}  // namespace ebrin
