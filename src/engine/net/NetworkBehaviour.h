#pragma once

#include <memory>

#include "engine/net/NetworkIdentity.h"

namespace ebrin {

class NetworkReader;
class NetworkWriter;
class SyncLayout;

enum class SyncMode : std::uint8_t { Observers, Owner };

/// A component with state that the server writes and clients follow, and with remote methods (RemoteMethod.h).
///
/// A client spawns an object in this order: OnCreate, the full state of every component with its hooks, OnStartClient,
/// OnStartLocalPlayer for its own player, and then OnStart as for any component.
class NetworkBehaviour : public Component {
public:
    COMPONENT(NetworkBehaviour, Component, m_SyncInterval, m_SyncMode)

    NetworkBehaviour();
    ~NetworkBehaviour() override;

    /// None, 0 and false on an object that has not been spawned.
    Ref<NetworkIdentity> Identity() const { return m_Identity; }
    std::uint32_t NetId() const { return m_Identity ? m_Identity->NetId() : 0; }
    bool IsClient() const { return m_Identity && m_Identity->IsClient(); }
    bool IsServer() const { return m_Identity && m_Identity->IsServer(); }
    bool IsLocalPlayer() const { return m_Identity && m_Identity->IsLocalPlayer(); }
    NetworkConnection* ConnectionToClient() const { return m_Identity ? m_Identity->ConnectionToClient() : nullptr; }

    /// Both follow DeclareState. A component that overrides them calls SetDirty when it has something to send.
    virtual void WriteSyncState(NetworkWriter& writer, bool initialState);
    virtual void ReadSyncState(NetworkReader& reader, bool initialState);
    void SetDirty() { m_IsDirty = true; }

    const RemoteMethod* FindMethod(std::uint32_t hash) const;
    /// The rows of its remote methods, in the order they were declared.
    const std::vector<const RemoteMethod*>& Methods() const { return m_Methods; }

    /// Whether a client that could not see the object so far may.
    virtual bool OnCheckObserver(const NetworkConnection&) { return true; }
    /// Adds every client that should see the object. False when this component has no opinion.
    virtual bool OnRebuildObservers(ConnectionSet&) { return false; }

    /// The least time between two updates of the state, in seconds.
    float m_SyncInterval = 0.1f;
    SyncMode m_SyncMode = SyncMode::Observers;

protected:
    /// Names the synchronised lists and values: see SyncLayout.
    virtual void DeclareState(SyncLayout&) {}

    virtual void OnStartServer() {}
    virtual void OnStartClient() {}
    virtual void OnStartLocalPlayer() {}
    /// The server has ordered the object destroyed.
    virtual void OnNetworkDestroy() {}

    /// For an interest rule, for as long as its object is spawned on a server.
    void RebuildObserversEvery(float seconds);

private:
    friend class NetworkClient;
    friend class NetworkIdentity;
    friend class NetworkServer;
    friend class RemoteMethod;

    SyncLayout& Layout();
    bool HasChanges();
    void ForgetChanges();

    Ref<NetworkIdentity> m_Identity;
    std::uint32_t m_ComponentIndex = 0;
    std::vector<const RemoteMethod*> m_Methods;
    std::unique_ptr<SyncLayout> m_Layout;
    bool m_IsDirty = false;
    double m_LastSyncTime = 0;
    RoutineHandle m_Rebuilding;
};

}  // namespace ebrin
