/*
 * Keeps each client's view of the spawned objects in step with the server's. Spawn, AddPlayer and
 * RebuildObservers settle who observes an object; AddObserver sends a newcomer the full state, and
 * Update then sends only changes. Commands come the other way and run only for the object's owner.
 * The link between a connection and its player is held on both sides, m_Player and m_Owner, and
 * the two are set and cleared together.
 */
#include "engine/net/link/NetworkServer.h"

#include "engine/core/Log.h"
#include "engine/net/NetworkBehaviour.h"
#include "engine/net/sync/RemoteMethod.h"
#include "engine/scene/Time.h"

namespace ebrin {
namespace {

bool IsPublic(const NetworkBehaviour& behaviour) {
    return behaviour.m_SyncMode == SyncMode::Observers;
}

}  // namespace

NetworkConnection& NetworkServer::AddConnection(NetworkConnection::Outlet outlet, int realm) {
    // Each connection is held by pointer, so the references that the handlers below capture stay
    // valid when the vector grows.
    NetworkConnection& connection = *m_Connections.emplace_back(std::make_unique<NetworkConnection>(std::move(outlet)));
    connection.m_Realm = realm;
    connection.RegisterHandler<ReadyNotice>([&](const ReadyNotice&) { connection.m_IsReady = true; });
    connection.RegisterHandler<TimePing>([&](const TimePing& ping) {
        connection.Send(TimePong{ping.m_ClientTime, Time::Now()});
    });
    connection.RegisterHandler<CommandInvocation>(
        [this, &connection](const CommandInvocation& command) { OnCommand(connection, command); });
    connection.RegisterHandler<AddPlayerRequest>([this, &connection](const AddPlayerRequest& request) {
        // The throw ends in the connection's Receive, which logs it and keeps the link.
        if (!connection.m_IsReady || connection.m_Player)
            throw std::runtime_error("the client cannot have a player now");
        PlayerRequested.Emit(connection, request.m_Extra);
    });
    return connection;
}

void NetworkServer::RemoveConnection(NetworkConnection& connection) {
    // The order matters. Leaving the observer sets first means that nothing below is sent to the
    // departing client. Leaving comes before the player test because a listener may unspawn the
    // player, which clears m_Player. The erase comes last, as it destroys the connection.
    for (const Ref<NetworkIdentity>& identity : m_Spawned.All()) identity->m_Observers.erase(connection);
    Leaving.Emit(connection);
    if (connection.m_Player) Destroy(connection.m_Player->Object());
    std::erase_if(m_Connections, [&](const auto& held) { return held.get() == &connection; });
}

void NetworkServer::Spawn(SceneObject& object, int realm) {
    // The object must have a NetworkIdentity. One that is already spawned is left as it is.
    NetworkIdentity& identity = *object.GetComponent<NetworkIdentity>();
    if (identity.IsServer()) return;
    identity.m_Server = this;
    identity.m_Realm = realm;
    identity.Attach(m_NextNetId++);
    m_Spawned.Add(identity);
    // Runs before any client is offered the object, so that what behaviours set here is part of
    // the first state sent.
    identity.Notify(&NetworkBehaviour::OnStartServer);
    for (const auto& connection : m_Connections) OfferTo(identity, *connection);
}

void NetworkServer::AddPlayer(NetworkConnection& connection, SceneObject& object) {
    // Both links are needed before Spawn: SharesRealm refuses a connection without a player, and
    // OfferTo lets the owner in unasked. The loop below meets the player again, but AddObserver
    // ignores those who already observe.
    connection.m_Player = object.GetComponent<NetworkIdentity>();
    connection.m_Player->m_Owner = connection;
    Spawn(object, connection.m_Realm);
    for (const Ref<NetworkIdentity>& identity : m_Spawned.All()) OfferTo(*identity, connection);
}

void NetworkServer::Unspawn(NetworkIdentity& identity) {
    for (const Ref<NetworkConnection>& observer : std::exchange(identity.m_Observers, {})) {
        observer->Send(DestroyOrder{identity.NetId()});
    }
    m_Spawned.Remove(identity.NetId());
    identity.m_Server = {};
    // With m_Player cleared, the client may ask for a player again.
    if (const Ref<NetworkConnection> owner = std::exchange(identity.m_Owner, {})) owner->m_Player = {};
}

void NetworkServer::Destroy(SceneObject& object) {
    if (const Ref<NetworkIdentity> identity = object.GetComponent<NetworkIdentity>();
        identity && identity->IsServer()) {
        // Observers and owner are still in place during this notice; Unspawn takes them away.
        identity->Notify(&NetworkBehaviour::OnNetworkDestroy);
        Unspawn(*identity);
    }
    object.Destroy();
}

void NetworkServer::OnCommand(const NetworkConnection& sender, const CommandInvocation& command) {
    const Ref<NetworkIdentity> identity = m_Spawned.FindAddressee(command.m_NetId, "a command");
    if (!identity) return;
    if (identity->m_Owner != &sender) {
        return Log::Warning("Dropped a command for object {}, which {} does not own.", command.m_NetId,
                            sender.Describe());
    }
    if (const RemoteMethod* method = identity->FindMethod(command)) {
        CommandAccepted.Emit(method->Name(), command.m_Arguments);
        method->Run(command.m_Arguments);
    }
}

void NetworkServer::Update() {
    for (const Ref<NetworkIdentity>& identity : m_Spawned.All()) {
        Guarded(identity.Get(), [&] { SendChanges(*identity, true); });
    }
}

void NetworkServer::SendChanges(NetworkIdentity& identity, bool onlyWhenDue) {
    // Bit i of a mask stands for the behaviour at index i.
    const std::uint64_t changed = identity.MaskOf([&](NetworkBehaviour& behaviour) {
        const bool isDue = Time::Now() >= behaviour.m_LastSyncTime + behaviour.m_SyncInterval;
        return (isDue || !onlyWhenDue) && behaviour.HasChanges();
    });
    if (changed == 0) return;

    for (const Ref<NetworkConnection>& observer : identity.m_Observers) {
        // The owner gets every change, others just the public ones. With changes 0b110 and public
        // behaviours 0b011, others are sent 0b010; if nothing is left, they get no message.
        const std::uint64_t shown = observer == identity.m_Owner ? changed : changed & identity.MaskOf(IsPublic);
        if (shown != 0) observer->Send(StateUpdate{identity.NetId(), identity.WriteState(shown, false)});
    }
    // Forgets only after all observers were served, since each state is written from the same
    // changes. Every turn clears the lowest set bit: 0b1010 gives index 1, then 0b1000 gives index
    // 3, then 0 ends the loop.
    for (std::uint64_t left = changed; left != 0; left &= left - 1) {
        identity.m_Behaviours[std::countr_zero(left)]->ForgetChanges();
    }
}

bool NetworkServer::SharesRealm(const NetworkIdentity& identity, const NetworkConnection& connection) const {
    // A client without a player sees nothing, not even objects of every realm.
    return connection.m_Player && (identity.m_Realm == kEveryRealm || identity.m_Realm == connection.m_Realm);
}

void NetworkServer::OfferTo(NetworkIdentity& identity, NetworkConnection& connection) {
    if (!SharesRealm(identity, connection)) return;
    const auto refuses = [&](NetworkBehaviour& behaviour) { return !behaviour.OnCheckObserver(connection); };
    // One refusing behaviour is enough to keep the object from anyone but its owner.
    if (identity.m_Owner == &connection || identity.MaskOf(refuses) == 0) AddObserver(identity, connection);
}

void NetworkServer::RebuildObservers(NetworkIdentity& identity) {
    ConnectionSet wanted;
    // The behaviours add to one shared set. If none returns true, everyone is wanted; if one does
    // and the set stays empty, only the owner keeps the object.
    if (identity.MaskOf([&](NetworkBehaviour& behaviour) { return behaviour.OnRebuildObservers(wanted); }) == 0) {
        for (const auto& connection : m_Connections) wanted.insert(*connection);
    }

    for (const auto& connection : m_Connections) {
        if (identity.m_Owner == connection.get()) continue;
        if (wanted.contains(*connection) && SharesRealm(identity, *connection)) {
            AddObserver(identity, *connection);
        } else if (identity.m_Observers.erase(*connection) != 0) {
            connection->Send(DestroyOrder{identity.NetId()});
        }
    }
}

void NetworkServer::AddObserver(NetworkIdentity& identity, NetworkConnection& connection) {
    if (identity.m_Observers.contains(connection)) return;

    // Changes are measured against what was last sent, so every observer has to start from that same state.
    SendChanges(identity);
    // Inserted after the changes went out, so the newcomer gets no update for an object before its
    // spawn order.
    identity.m_Observers.insert(connection);

    const bool isOwner = identity.m_Owner == &connection;
    const auto isShown = [&](const NetworkBehaviour& behaviour) { return isOwner || IsPublic(behaviour); };
    const Bytes state = identity.WriteState(identity.MaskOf(isShown), true);
    connection.Send(SpawnOrder{identity.NetId(), isOwner, {identity.m_AssetId}, identity.Object().Position(), state});
}

}  // namespace ebrin
