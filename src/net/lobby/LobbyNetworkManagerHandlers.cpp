/*
 * Receives what the lobby sends. Dispatch looks a packet up by its message id in m_PacketHandler,
 * which the constructor fills, and the handler found there turns it into window calls, signals,
 * replies or changed state. Free functions and lambdas serve the packets that need no instance,
 * while member functions serve those that touch m_Login, m_NetworkManager or m_Joining. A switch
 * of servers outlasts a single call, so it runs as a routine that loads the map's scene first and
 * starts the map client last.
 */
#include "engine/core/Log.h"
#include "foundation/cache/CacheFile.h"
#include "foundation/records/Dungeon.h"
#include "foundation/scenes/LoadingScreen.h"
#include "foundation/scenes/SceneLoader.h"
#include "foundation/text/ClientScriptableString.h"
#include "net/lobby/LobbyConnector.h"
#include "net/lobby/LobbyNetworkManager.h"
#include "net/lobby/LobbyWindows.h"
#include "net/lobby/packets/ClientToLobby.h"
#include "net/lobby/packets/Liveness.h"
#include "net/map/NetworkManagerMMO.h"
#include "net/map/NetworkMap.h"

namespace ebrin {
namespace {

/// A handler that hands its packet to the character window.
template <class P>
auto ToCharacterWindow(void (ICharacterWindow::*receive)(const P&)) {
    // The window is looked up when a packet arrives, not when the handler is registered, because a
    // window sets itself in LobbyWindows only once it is created.
    return [receive](const P& packet) {
        if (ICharacterWindow* window = LobbyWindows::m_Character.Get()) (window->*receive)(packet);
    };
}

/// A handler that calls `notify(queue, packet)` for the queue that its packet names.
auto ToQueue(auto notify) {
    return [notify](const auto& packet) {
        // A type other than these two reaches neither queue, and the packet is dropped without a
        // log line.
        const eLFGType type{packet.m_LFGType};
        if (type == eLFGType::Dungeon) notify(LobbyWindows::m_DungeonQueue, packet);
        if (type == eLFGType::Battleground) notify(LobbyWindows::m_BattlegroundQueue, packet);
    };
}

void OnError(const ErrorMsg& packet) {
    Log::Info("OnClientReceivePopup: {}", packet.text);
    LobbyNetworkManager::ShowPopUp(packet.text, packet.causesDisconnect);
    ICharacterWindow* characters = LobbyWindows::m_Character.Get();
    // The flag that sends the popup on to the login window also gives these buttons back. After a
    // plain error they stay as they are.
    if (characters && packet.causesDisconnect) characters->EnablePlayAndDeleteButtons();
}

void OnClientCharactersAvailable(const CharactersAvailableMsg& packet) {
    Log::Info("characters available:{}", packet.m_CharacterNames.size());
    if (ILoginWindow* login = LobbyWindows::m_Login.Get()) login->Hide();
    // With ids {41, 42}, index 0 goes back to the lobby and the window is not opened from here.
    // Only an empty list is passed on to the character window.
    if (!packet.m_CharactersId.empty()) return LobbyConnector::Send(CharacterSelectMsg{.m_Index = 0});
    if (ICharacterWindow* characters = LobbyWindows::m_Character.Get()) characters->OnCharactersAvailable(packet);
}

void OnWaitToConnect(const WaitToConnect& packet) {
    ILoginWindow* login = LobbyWindows::m_Login.Get();
    ICharacterWindow* characters = LobbyWindows::m_Character.Get();
    // The two buttons change together or not at all, so one absent window leaves the other's
    // button as it was.
    if (!login || !characters) return;
    if (packet.m_Waiting) {
        login->DisableButton();
        characters->DisableButton();
    } else {
        login->EnableButton();
        characters->EnableButton();
    }
}

void OnHairdresserValidation(const HairdresserValidation&) {
    if (ICharacterWindow* characters = LobbyWindows::m_Character.Get()) characters->OnHairdresserValidation();
}

}  // namespace

template <LobbyPacket P>
void LobbyNetworkManager::Handle(std::function<void(const P&)> handler) {
    // As gives null when the packet is not a P, and the handler is then skipped. A second
    // registration for the same id would replace the first.
    m_PacketHandler[P::kId] = [handler](const AnyPacket& packet) {
        if (const P* typed = packet.As<P>()) handler(*typed);
    };
}

LobbyNetworkManager::LobbyNetworkManager() {
    using Queue = const QueueNotices&;
    const auto ignore = [](const PacketBase&) {};

    Handle<ErrorMsg>(OnError);
    Handle<CharactersAvailableMsg>(OnClientCharactersAvailable);
    // The bound member handlers keep a plain pointer to this object, so the map must not be copied
    // into another manager: its entries would still call this one.
    Handle<SwitchServerMsg>(std::bind_front(&Self::OnSwitchServer, this));
    Handle<InviteLFGGroup>(ToQueue([](Queue queue, const auto& packet) { queue.m_Invited.Emit(packet); }));
    // This packet carries no m_LFGType, so ToQueue could not route it, and one signal serves both
    // queues.
    Handle<UInviteLFGGroup>([](const auto&) { LobbyWindows::m_QueueInviteWithdrawn.Emit(); });
    Handle<CharactersCreationMsg>(ToCharacterWindow(&ICharacterWindow::OnCreateCharacter));
    Handle<GroupLFGBuildedPopup>(
        ToQueue([](Queue queue, const auto& packet) { queue.m_MembersChanged.Emit(packet.m_Players); }));
    // Only the list of races is passed on; the total needed and the invitation time stop here.
    Handle<GroupLFGAssemblyPopup>(
        ToQueue([](Queue queue, const auto& packet) { queue.m_MembersChanged.Emit(packet.m_PlayersAccept); }));
    Handle<RemoveFromLFG>(ToQueue([](Queue queue, const auto&) { queue.m_Removed.Emit(); }));
    Handle<StartingLFG>(ToQueue([](Queue queue, const auto&) { queue.m_Starting.Emit(); }));
    Handle<InvitePlayerToGroup>([](const auto& packet) { LobbyWindows::m_PartyInvite.Emit(packet.m_CharacterName); });
    Handle<RegisterGuestHash>(std::bind_front(&Self::OnRegisterGuestHash, this));
    Handle<RegisterResponse>(std::bind_front(&Self::OnRegisterResponse, this));
    Handle<KickPlayerFromEverything>(std::bind_front(&Self::OnKickPlayerFromEverything, this));
    Handle<WaitToConnect>(OnWaitToConnect);
    // Registered although nothing is done with it, so that Dispatch does not report its id as
    // unknown.
    Handle<ManageUI>(ignore);
    Handle<UpdateFriend>([](const auto& packet) { LobbyWindows::m_FriendsChanged.Emit(packet.m_FriendList); });
    Handle<SendBaseEquipements>(ToCharacterWindow(&ICharacterWindow::OnBaseEquipment));
    Handle<HairdresserContentDelivery>(ToCharacterWindow(&ICharacterWindow::OnHairdresserContent));
    Handle<HairdresserValidation>(OnHairdresserValidation);
    Handle<ResponseBuyShopClient>(ToCharacterWindow(&ICharacterWindow::OnBuyResponse));
    Handle<TovraCoinAmountResponseClient>(ToCharacterWindow(&ICharacterWindow::OnTovraCoinAmount));
    Handle<PingMsg>([](const auto&) { LobbyConnector::Send(PongMsg()); });
    // m_LastPong is static and stays empty until the first pong arrives.
    Handle<PongMsg>([](const auto&) { m_LastPong = WallClock::UtcNow(); });
}

void LobbyNetworkManager::Dispatch(const AnyPacket& packet) {
    const auto handler = m_PacketHandler.find(packet.Base().m_MsgId);
    if (handler == m_PacketHandler.end()) return Log::Warning("Error, try to get packetID : {}", packet.Base().m_MsgId);
    Guarded(this, [&] { handler->second(packet); });
}

void LobbyNetworkManager::OnRegisterGuestHash(const RegisterGuestHash& packet) {
    // Every login saves m_Login, so without the hash the next one would lose the guest's account.
    m_Login.m_GuestHash = packet.m_Hash;

    // The stored record is read back and only its hash is changed, so the other saved fields are
    // not overwritten by what m_Login holds at this moment.
    LoginDatas stored;
    UIUtils::LoadCacheFile(stored, UIUtils::kLoginCache);
    stored.m_GuestHash = packet.m_Hash;
    UIUtils::SaveCacheFile(stored, UIUtils::kLoginCache);
}

void LobbyNetworkManager::OnRegisterResponse(const RegisterResponse& packet) {
    IRegisterWindow* form = LobbyWindows::m_Register.Get();
    if (!form) return;
    // A refusal needs only the form, so it is dealt with before the login window is required.
    if (packet.m_ResponseID == RegisterResponse::kRefused) return form->OnRegistrationRefused(packet.m_Error);

    ILoginWindow* login = LobbyWindows::m_Login.Get();
    if (packet.m_ResponseID != RegisterResponse::kAccepted || !login) return;
    // The typed account is copied before OnRegistered closes the form. Only the name and the
    // password go into m_Login, so a guest hash kept there survives.
    const LoginDatas account = form->TypedAccount();
    m_Login.m_AccountName = account.m_AccountName;
    m_Login.m_Pwd = account.m_Pwd;
    form->OnRegistered();
    login->LoginAs(account);
}

void LobbyNetworkManager::OnKickPlayerFromEverything(const KickPlayerFromEverything& packet) {
    // The map client is optional here: a player kicked before joining a map still gets the popup
    // or the login window.
    if (m_NetworkManager) {
        m_NetworkManager->m_HasBeenDisconnected = true;
        m_NetworkManager->LeaveWorld();
    }
    if (packet.m_Reason.empty()) {
        GoToLoginUI();
    } else {
        ShowPopUp(packet.m_Reason, true);
    }
}

void LobbyNetworkManager::OnSwitchServer(const SwitchServerMsg& packet) {
    const ServerDefinition& server = packet.m_ServerDefinition;
    Log::Info("switch to server from lobby:{}:{} on map {}", server.m_Ip, server.m_Port, server.m_MapID);
    // A new assignment replaces one whose scene is still loading, so two joins cannot both go on
    // to start the map client.
    m_Joining.Stop();
    m_Joining = StartRoutine(JoinMapServer(server));
}

// Takes the server by value, because the packet it came from may be gone when the routine resumes.
// For map 7 the bundle is "scenes/map7".
Routine LobbyNetworkManager::JoinMapServer(ServerDefinition server) {
    std::string scene;
    const std::string bundle = fmt::format("scenes/map{}", server.m_MapID);
    // Writes into a local of the routine, which stays alive in its frame while the load is
    // awaited. If no path is delivered, the scene stays empty and the join is given up.
    const auto keepScene = [&scene](const std::string& path) { scene = path; };
    co_await SceneLoader::LoadAssetScenePath(bundle, keepScene);
    if (scene.empty()) {
        // The login window is already hidden, and only the loss of the link brings it back.
        ShowPopUp(Localised(eClientStrings::Disconnected), false);
        LobbyConnector::Disconnection();
        co_return;
    }

    NetworkMap::m_SwitchingServer = true;
    LoadingScreen::OnLoadingScene();
    // Address, token and scene are all replaced before StartClient, so the client does not start
    // with values from the previous map.
    m_NetworkManager->AssignServer(server.m_Ip, server.m_Port, server.m_Token, server.m_MapID);
    m_NetworkManager->m_OnlineScene = scene;
    m_NetworkManager->StartClient();
}

}  // namespace ebrin
