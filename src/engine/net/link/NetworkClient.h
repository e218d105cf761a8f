#pragma once

#include "engine/net/link/Messages.h"
#include "engine/net/link/NetworkConnection.h"
#include "engine/net/link/SpawnedObjects.h"

namespace ebrin {

/// A client's session with one map server: the objects it was sent, and the server's clock. A process has one at a
/// time, and its end destroys those objects.
class NetworkClient {
public:
    explicit NetworkClient(NetworkConnection::Outlet outlet);
    ~NetworkClient();

    static NetworkClient* Active() { return m_Active; }

    /// What a server may spawn, in this session and the next ones. A template replaces an earlier one of its id.
    static void RegisterTemplate(SceneObject& object, std::uint16_t assetId);
    static void UnregisterTemplate(const SceneObject& object);
    static Ref<SceneObject> FindTemplate(std::uint16_t assetId);

    NetworkConnection& Connection() { return m_Connection; }
    const SpawnedObjects& Spawned() const { return m_Spawned; }
    Ref<NetworkIdentity> LocalPlayer() const { return m_LocalPlayer; }

    /// Both come from the latest ping alone.
    double ClockOffset() const { return m_ClockOffset; }
    double RoundTripTime() const { return m_RoundTripTime; }

    /// Asks for the time first, so that the answer is in before any state that is stamped with it.
    void Ready();
    void AddPlayer(ByteView extra) { m_Connection.Send(AddPlayerRequest{extra}); }

    /// Once a frame.
    void PingWhenDue();

private:
    void OnSpawn(const SpawnOrder& order);
    Ref<NetworkIdentity> Create(const SpawnOrder& order);
    void OnState(const StateUpdate& update);
    void OnDestroy(const DestroyOrder& order);
    void OnCall(const CallInvocation& call);
    void OnPong(const TimePong& pong);

    static inline NetworkClient* m_Active = nullptr;

    NetworkConnection m_Connection;
    SpawnedObjects m_Spawned;
    Ref<NetworkIdentity> m_LocalPlayer;
    double m_ClockOffset = 0;
    double m_RoundTripTime = 0;
    double m_NextPingTime = 0;
};

}  // namespace ebrin
