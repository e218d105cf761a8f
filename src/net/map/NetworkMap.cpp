/*
 * Moves the client from one map server to another. An order stops the client, stores the new
 * address and token, and confirms to the lobby; a routine then resolves the map's scene, pauses
 * and starts the client again. A scene that cannot be resolved is treated as a lost connection.
 */
#include "net/map/NetworkMap.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/net/Network.h"
#include "engine/scene/Find.h"
#include "engine/scene/Register.h"
#include "foundation/scenes/LoadingScreen.h"
#include "foundation/scenes/SceneLoader.h"
#include "net/contract/MapMessages.h"
#include "net/lobby/LobbyConnector.h"
#include "net/lobby/packets/ClientToLobby.h"
#include "net/map/NetworkManagerMMO.h"

namespace ebrin {
namespace {

constexpr Seconds kPauseBeforeReconnecting{0.5f};

}  // namespace

REGISTER_COMPONENT(NetworkMap);
ON_PROCESS_RESET(NetworkMap::m_SwitchingServer = false);

void NetworkMap::OnCreate() {
    if (!m_NetworkManager) m_NetworkManager = Object().GetComponent<NetworkManagerMMO>();
    if (FindAll<NetworkMap>().size() > 1)
        Log::Info("Multiple NetworkZone components in the Scene will cause Deadlocks!");
}

void NetworkMap::OnPlayerSwitchMap(const SwitchMap& order) {
    // A process that is itself running a server does not follow the order.
    if (Network::IsServerActive()) return;

    // Set before StopClient, so that whatever the stop triggers already sees a switch in progress.
    m_SwitchingServer = true;
    Log::Info("[Zones]: disconnecting from current server");
    LoadingScreen::OnLoadingScene();
    m_NetworkManager->StopClient();
    m_NetworkManager->AssignServer(order.m_Ip, order.m_Port, order.m_Token, order.m_MapID);
    LobbyConnector::Send(ClientConfirmLogin{});
    StartRoutine(ResolveAndConnect(order.m_MapID));
}

// Takes the id by value because the routine can outlive the order that was passed by reference.
Routine NetworkMap::ResolveAndConnect(std::int32_t mapId) {
    bool isResolved = false;
    // Map 12 gives "scenes/map12". The callback is the sign of success; it may write to isResolved
    // by reference because the local lives in this coroutine's frame, which is suspended while
    // awaiting.
    Routine resolve = SceneLoader::LoadAssetScenePath(fmt::format("scenes/map{}", mapId),
                                                      [&isResolved](const std::string&) { isResolved = true; });
    co_await std::move(resolve);
    if (!isResolved) {
        // Nothing else would ever take the loading screen down.
        m_NetworkManager->OnClientDisconnect();
        co_return;
    }

    Log::Info("switch to server from server:{}:{}", m_NetworkManager->m_NetworkAddress, m_NetworkManager->m_Port);
    m_SwitchMap = true;
    co_await ConnectClient();
}

Routine NetworkMap::ConnectClient() {
    co_await kPauseBeforeReconnecting;
    m_NetworkManager->StartClient();
}

}  // namespace ebrin
