/*
 * Turns a map server's messages into live objects and keeps an estimate of its clock. The handlers
 * set up in the constructor create, update and destroy the copies in m_Spawned, found by network
 * id, while the templates they are made from sit in a table that outlasts the session. A handler
 * that throws WireError only loses its message, because the connection's Receive catches it. No
 * ping goes out before Ready.
 */
#include "engine/net/link/NetworkClient.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/net/NetworkBehaviour.h"
#include "engine/net/sync/RemoteMethod.h"
#include "engine/net/wire/WireError.h"
#include "engine/scene/Time.h"

namespace ebrin {
namespace {

constexpr double kPingInterval = 2;

std::map<std::uint16_t, Ref<SceneObject>> spawnableTemplates;

}  // namespace

ON_PROCESS_RESET(spawnableTemplates.clear());

NetworkClient::NetworkClient(NetworkConnection::Outlet outlet) : m_Connection(std::move(outlet)) {
    m_Active = this;
    m_Connection.RegisterHandler<SpawnOrder>(std::bind_front(&NetworkClient::OnSpawn, this));
    m_Connection.RegisterHandler<StateUpdate>(std::bind_front(&NetworkClient::OnState, this));
    m_Connection.RegisterHandler<DestroyOrder>(std::bind_front(&NetworkClient::OnDestroy, this));
    m_Connection.RegisterHandler<CallInvocation>(std::bind_front(&NetworkClient::OnCall, this));
    m_Connection.RegisterHandler<TimePong>(std::bind_front(&NetworkClient::OnPong, this));
    m_Connection.RegisterHandler<ErrorNotice>(
        [](const ErrorNotice& notice) { Log::Warning("The map server reports: {}", notice.m_Reason); });
}

NetworkClient::~NetworkClient() {
    // A newer client may have taken the place already, and must keep it.
    if (m_Active == this) m_Active = nullptr;
}

void NetworkClient::RegisterTemplate(SceneObject& object, std::uint16_t assetId) {
    const Ref<NetworkIdentity> identity = object.GetComponent<NetworkIdentity>();
    if (!identity) return Log::Error("{} cannot be spawned: it has no NetworkIdentity.", object.Name());
    // The id is kept on the identity too, as UnregisterTemplate finds the table entry by it.
    identity->m_AssetId = assetId;
    spawnableTemplates[assetId] = object;
}

void NetworkClient::UnregisterTemplate(const SceneObject& object) {
    if (const auto identity = object.GetComponent<NetworkIdentity>()) spawnableTemplates.erase(identity->m_AssetId);
}

Ref<SceneObject> NetworkClient::FindTemplate(std::uint16_t assetId) {
    const auto found = spawnableTemplates.find(assetId);
    return found == spawnableTemplates.end() ? nullptr : found->second;
}

void NetworkClient::Ready() {
    // Set before the ping, since PingWhenDue does nothing while the connection is not ready.
    m_Connection.m_IsReady = true;
    PingWhenDue();
    m_Connection.Send(ReadyNotice{});
}

void NetworkClient::PingWhenDue() {
    if (!m_Connection.m_IsReady || Time::Now() < m_NextPingTime) return;
    m_NextPingTime = Time::Now() + kPingInterval;
    m_Connection.Send(TimePing{Time::Now()});
}

void NetworkClient::OnPong(const TimePong& pong) {
    const double roundTrip = Time::Now() - pong.m_ClientTime;
    const double offset = pong.m_ServerTime + roundTrip / 2 - Time::Now();
    // A NaN passes the first test, but makes the offset NaN and fails the second. Both fields are
    // still untouched here, so a bad pong leaves the last good estimate.
    if (roundTrip < 0 || !std::isfinite(offset)) throw WireError("the times are impossible");
    m_RoundTripTime = roundTrip;
    m_ClockOffset = offset;
}

void NetworkClient::OnSpawn(const SpawnOrder& order) {
    if (order.m_NetId == 0 || !IsFinite(order.m_Position)) throw WireError("the object has no id or no place");

    const Ref<NetworkIdentity> known = m_Spawned.Find(order.m_NetId);
    const Ref<NetworkIdentity> identity = known ? known : Create(order);
    // An order for a known id refreshes that object in place of making a second one. State is read
    // before the start notices, so that behaviours start with the server's values.
    Guarded(identity.Get(), [&] { identity->ReadState(order.m_State, true); });
    if (!known) identity->Notify(&NetworkBehaviour::OnStartClient);

    // Comparing with the current player keeps a repeated order from announcing it again.
    if (order.m_IsLocalPlayer && identity != m_LocalPlayer) {
        if (m_LocalPlayer) m_LocalPlayer->m_IsLocalPlayer = false;
        m_LocalPlayer = identity;
        identity->m_IsLocalPlayer = true;
        identity->Notify(&NetworkBehaviour::OnStartLocalPlayer);
    }
}

Ref<NetworkIdentity> NetworkClient::Create(const SpawnOrder& order) {
    const std::uint16_t assetId = order.m_AssetId.m_Number;
    const Ref<SceneObject> original = FindTemplate(assetId);
    // The lookup uses the number alone, so the whole id is compared as well: one with a nonzero
    // byte after the number is refused.
    if (!original || order.m_AssetId != AssetId{assetId}) {
        throw WireError(fmt::format("no template has the asset id {:#06x}", assetId));
    }

    const Ref<SceneObject> object = Instantiate(original, Pose{order.m_Position, original->LocalRotation()});
    object->SetActive(true);
    const Ref<NetworkIdentity> identity = object->GetComponent<NetworkIdentity>();
    identity->m_IsClient = true;
    // Has to come before Add, which files the object under its NetId.
    identity->Attach(order.m_NetId);
    m_Spawned.Add(*identity);
    return identity;
}

void NetworkClient::OnState(const StateUpdate& update) {
    if (const auto identity = m_Spawned.FindAddressee(update.m_NetId, "an update")) {
        identity->ReadState(update.m_State, false);
    }
}

void NetworkClient::OnDestroy(const DestroyOrder& order) {
    const Ref<NetworkIdentity> identity = m_Spawned.Find(order.m_NetId);
    // Removed before the notice, so lookups made during it no longer find the object. The entry
    // goes even when its object is already dead.
    m_Spawned.Remove(order.m_NetId);
    if (!identity) return;
    identity->Notify(&NetworkBehaviour::OnNetworkDestroy);
    identity->Object().Destroy();
}

void NetworkClient::OnCall(const CallInvocation& call) {
    const Ref<NetworkIdentity> identity = m_Spawned.FindAddressee(call.m_NetId, "a call");
    if (const RemoteMethod* method = identity ? identity->FindMethod(call) : nullptr) method->Run(call.m_Arguments);
}

}  // namespace ebrin
