/*
 * Runs the client's side of the link to a map server. AssignServer stores the address and token,
 * and once the base class has connected, OnClientConnect registers the templates, offers the
 * catalogue assets, declares the client ready and logs in with the token. Losing the link goes
 * through OnClientDisconnect, which clears the switching flag, tells the player, leaves the world
 * and takes the lobby link down. The map id and the signals are static, so they are shared across
 * instances.
 */
#include "net/map/NetworkManagerMMO.h"

#include "engine/animation/feedback/FeedbackPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/net/NetworkStartPosition.h"
#include "engine/net/link/NetworkClient.h"
#include "engine/platform/Device.h"
#include "engine/scene/Find.h"
#include "engine/scene/Register.h"
#include "foundation/catalogues/ClientScriptablePortrait.h"
#include "foundation/catalogues/ScriptableSummonList.h"
#include "foundation/scenes/LoadingScreen.h"
#include "foundation/text/ClientScriptableString.h"
#include "net/components/Spawnable.h"
#include "net/contract/MapMessages.h"
#include "net/lobby/LobbyConnector.h"
#include "net/lobby/LobbyWindows.h"
#include "net/map/NetworkMap.h"

namespace ebrin {
namespace {

const Subscription kPortraitTopUp =
    NetworkManagerMMO::TopUp<ClientScriptablePortrait>(&ClientScriptablePortrait::AddClientScriptablePortraits);

}  // namespace

REGISTER_COMPONENT(NetworkManagerMMO);
ON_PROCESS_RESET(NetworkManagerMMO::m_MapID = -1);

void NetworkManagerMMO::LoadSpawnableObjects(const std::vector<Ref<SceneObject>>& objects) {
    for (const Ref<SceneObject>& object : objects) {
        if (object) AddObjectToSummonList(*object);
    }
}

void NetworkManagerMMO::UnloadSpawnableObjects(const std::vector<Ref<SceneObject>>& objects) {
    for (const Ref<SceneObject>& object : objects) {
        if (object) NetworkClient::UnregisterTemplate(*object);
    }
}

void NetworkManagerMMO::AddObjectToSummonList(SceneObject& object) {
    NetworkClient::RegisterTemplate(object, AssetIdOf(object));
}

// The manager's own list comes before the one loaded at start-up. Empty entries are skipped, and
// if several templates are of the Player kind, the last one becomes the player's.
void NetworkManagerMMO::FillSpawnableList() {
    const auto* objects = m_SummonList ? &m_SummonList->m_GameObjects : ScriptableSummonList::GetScriptableSummonList();
    if (!objects) return;
    for (const Ref<SceneObject>& object : *objects) {
        if (!object) continue;
        AddObjectToSummonList(*object);
        const Spawnable* spawnable = object->FindInterface<Spawnable>();
        if (spawnable && spawnable->SpawnKey().m_Kind == Spawnable::Kind::Player) m_PlayerPrefab = object;
    }
}

Ref<SceneObject> NetworkManagerMMO::PlayerTemplate() {
    // Falls back to the first spawn prefab and remembers it. A later FillSpawnableList still
    // replaces it if the list has a Player template.
    if (!m_PlayerPrefab && !m_SpawnPrefabs.empty()) m_PlayerPrefab = m_SpawnPrefabs.front();
    return m_PlayerPrefab;
}

// The first position that accepts the class wins; without one, the manager's general choice is
// used.
Ref<NetworkStartPosition> NetworkManagerMMO::GetStartPositionFor(std::uint8_t classIndex) {
    for (const Ref<NetworkStartPosition>& position : FindAll<NetworkStartPosition>()) {
        const auto* ofClass = position->Object().FindInterface<ClassStartPosition>();
        if (ofClass && ofClass->IsForClass(classIndex)) return position;
    }
    return GetStartPosition();
}

void NetworkManagerMMO::AssignServer(std::string address, std::uint16_t port, std::string token, std::int32_t mapId) {
    m_NetworkAddress = std::move(address);
    m_Port = port;
    m_ClientToken = std::move(token);
    m_MapID = mapId;
}

bool NetworkManagerMMO::IsConnecting() const {
    return NetworkClient::Active() && !NetworkClient::Active()->Connection().m_IsReady;
}

Signal<AssetRef<Asset>>& NetworkManagerMMO::CatalogueEntryOffered() {
    // Local to the function so that it exists when a subscription at namespace scope, such as
    // kPortraitTopUp, is made during static initialisation, whose order between source files is
    // not fixed.
    static Signal<AssetRef<Asset>> offered;
    return offered;
}

void NetworkManagerMMO::TopUpCatalogues() const {
    for (const Assets* assets : {&m_CompiledSpells, &m_ClientSpriteSkinList, &m_ClientSpriteWeaponList,
                                 &m_CompiledScriptablePortrait, &m_CompressedSwapColors}) {
        // Every subscriber is offered every asset and keeps those that its cast in TopUp accepts,
        // so the lists need not be matched to catalogues here.
        for (const AssetRef<Asset>& asset : *assets) CatalogueEntryOffered().Emit(asset);
    }
}

void NetworkManagerMMO::OnClientConnect(NetworkClient& client) {
    // Templates and catalogues are filled before the client declares itself ready, so that they
    // are in place when the server begins to send objects.
    FillSpawnableList();
    TopUpCatalogues();

    client.Ready();
    client.AddPlayer(PackMessage(LoginToServer{m_ClientToken, Device::PlatformName()}));
    // The handler belongs to this connection, so each new connection registers it again. The
    // NetworkMap must sit on the same object.
    client.Connection().RegisterHandler<SwitchMap>(
        [map = Object().GetComponent<NetworkMap>()](const SwitchMap& order) { map->OnPlayerSwitchMap(order); });

    m_OnConnected.Emit();
    StaticType().CallHooks(*this, "OnClientConnect_", Ref(&client.Connection()));
}

void NetworkManagerMMO::OnClientSceneChanged() {
    if (ICharacterWindow* characters = LobbyWindows::m_Character.Get()) characters->Hide();
}

// NetworkMap also calls this directly when the scene of a switch cannot be resolved, so it has to
// work with the client already stopped.
void NetworkManagerMMO::OnClientDisconnect() {
    Log::Info("OnClientDisconnect");
    NetworkMap::m_SwitchingServer = false;
    m_HasBeenDisconnected = true;
    LobbyWindows::m_ErrorPopup.Emit(Localised(eClientStrings::Disconnected));
    LoadingScreen::ResetLoadingScene();
    LeaveWorld();
    if (LobbyConnector::IsUp()) LobbyConnector::Disconnection();
}

void NetworkManagerMMO::LeaveWorld() {
    LobbyWindows::m_WorldLeft.Emit();
    StopClient();
}

void NetworkManagerMMO::OnQuit() {
    // Does nothing without a client or once the connection is ready; what it stops is an attempt
    // still under way.
    if (!IsConnecting()) return;
    StopClient();
    Log::Info("OnApplicationQuit: stopped client");
}

}  // namespace ebrin
