#pragma once

#include <deque>
#include <memory>

#include "engine/net/transport/Transport.h"
#include "engine/scene/Component.h"

namespace ebrin {

class NetworkClient;
class NetworkStartPosition;
class TcpClient;
struct SceneOperation;

/// Runs the client's end of the map link over TCP, after the late updates of each frame, and loads the scenes that the
/// server orders. Its object is kept across loads.
class NetworkManager : public Component {
public:
    COMPONENT(NetworkManager, Component, m_NetworkAddress, m_Port, m_MaxMessageSize, m_SpawnPrefabs)

    NetworkManager();
    ~NetworkManager() override;

    /// Ends a session that is still running, and connects to the address and the port below.
    void StartClient();
    /// Destroys the spawned objects and reports no disconnection. Safe inside a message handler.
    void StopClient();
    bool IsNetworkActive() const { return m_Client != nullptr; }

    /// Any of the scene's start positions, or none.
    static Ref<NetworkStartPosition> GetStartPosition();

    void OnCreate() override;
    void OnDestroy() override { StopClient(); }

    std::string m_NetworkAddress = "localhost";
    std::uint16_t m_Port = 7777;
    std::uint32_t m_MaxMessageSize = 32768;
    /// When it names a scene other than the active one, OnClientConnect waits for the scene that the server orders.
    std::string m_OnlineScene;
    std::vector<Ref<SceneObject>> m_SpawnPrefabs;

protected:
    virtual void OnClientConnect(NetworkClient& client) = 0;
    virtual void OnClientSceneChanged() = 0;
    /// The server has closed the link or could not be reached, or the scene it ordered could not be loaded.
    virtual void OnClientDisconnect() { StopClient(); }

private:
    void Pump();
    void Handle(const TransportEvent& event);
    void FinishSceneLoad();

    std::unique_ptr<TcpClient> m_Transport;
    std::unique_ptr<NetworkClient> m_Client;
    /// What has arrived and waits, as everything does while a scene loads.
    std::deque<TransportEvent> m_Events;
    std::shared_ptr<const SceneOperation> m_SceneLoad;
    bool m_ConnectsAfterLoad = false;
};

}  // namespace ebrin
