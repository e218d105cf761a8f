#pragma once

#include <memory>

#include "engine/core/Signal.h"
#include "engine/net/link/Messages.h"
#include "engine/net/link/NetworkConnection.h"
#include "engine/net/link/SpawnedObjects.h"

namespace ebrin {

/// The server's end of the map link: its clients, its objects, and who sees which. One server can hold several maps,
/// as realms: a client sees only the objects of its own. Its end destroys the objects.
class NetworkServer : public Referent {
public:
    static constexpr int kEveryRealm = -1;

    /// The server that Network's functions speak for.
    static NetworkServer* Active() { return m_Active.Get(); }
    void Activate() { m_Active = this; }

    NetworkConnection& AddConnection(NetworkConnection::Outlet outlet, int realm = 0);
    /// Destroys the client's player as well.
    void RemoveConnection(NetworkConnection& connection);

    /// Sends the object's state as it is now: set it up first.
    void Spawn(SceneObject& object, int realm = kEveryRealm);
    /// Spawns the client's own object, and then shows the client what is around it.
    void AddPlayer(NetworkConnection& connection, SceneObject& object);
    /// Takes the object from the clients and from its owner. It lives on, and can be spawned again.
    void Unspawn(NetworkIdentity& identity);
    void Destroy(SceneObject& object);

    const SpawnedObjects& Spawned() const { return m_Spawned; }
    void RebuildObservers(NetworkIdentity& identity);
    /// Whatever the object's components would say, until its next rebuild.
    void AddObserver(NetworkIdentity& identity, NetworkConnection& connection);

    /// Sends what changed in the components whose interval has passed. Once a frame.
    void Update();
    /// The same for one object, without regard to the intervals.
    void SendChanges(NetworkIdentity& identity) { SendChanges(identity, false); }

    /// A ready client without a player asks for one, with the game's own bytes.
    Signal<Ref<NetworkConnection>, ByteView> PlayerRequested;
    /// A client's link has ended. Its player is destroyed next, unless a listener unspawns it.
    Signal<Ref<NetworkConnection>> Leaving;
    /// The name and the arguments of each command that is about to run.
    Signal<std::string_view, ByteView> CommandAccepted;

    std::string Describe() const override { return "the map server"; }

private:
    void OnCommand(const NetworkConnection& sender, const CommandInvocation& command);
    void SendChanges(NetworkIdentity& identity, bool onlyWhenDue);
    bool SharesRealm(const NetworkIdentity& identity, const NetworkConnection& connection) const;
    void OfferTo(NetworkIdentity& identity, NetworkConnection& connection);

    static inline Ref<NetworkServer> m_Active;

    std::vector<std::unique_ptr<NetworkConnection>> m_Connections;
    SpawnedObjects m_Spawned;
    std::uint32_t m_NextNetId = 1;
};

}  // namespace ebrin
