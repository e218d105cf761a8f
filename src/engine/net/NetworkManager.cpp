/*
 * Runs a client session from connection to shutdown. The pump turns the network phase into a
 * signal, on which the manager finishes a scene load, takes events from the transport and handles
 * them in order. A scene order halts the handling until the load is done, so later messages meet
 * the new scene.
 */
#include "engine/net/NetworkManager.h"

#include "engine/core/Random.h"
#include "engine/net/NetworkStartPosition.h"
#include "engine/net/link/NetworkClient.h"
#include "engine/net/transport/TcpClient.h"
#include "engine/scene/Find.h"
#include "engine/scene/Register.h"

namespace ebrin {
namespace {

struct NetworkPump : System {
    void Step(Phase phase) override {
        if (phase == Phase::Network) m_Due.Emit();
    }

    Signal<> m_Due;
};

}  // namespace

REGISTER_COMPONENT(NetworkManager);
REGISTER_COMPONENT(NetworkStartPosition);

NetworkManager::NetworkManager() = default;
NetworkManager::~NetworkManager() = default;

void NetworkManager::OnCreate() {
    Object().KeepAcrossLoads();
    World::Get<NetworkPump>().m_Due.Connect(this, &NetworkManager::Pump);
}

void NetworkManager::StartClient() {
    StopClient();
    m_Transport = std::make_unique<TcpClient>(TransportSettings{.m_MaxMessageSize = m_MaxMessageSize});
    m_Client = std::make_unique<NetworkClient>([this](ByteView message) {
        // The link may have ended behind messages that are still being handled.
        if (m_Transport->IsConnected()) m_Transport->Send(message);
    });
    // Setting m_SceneLoad is what stops the loop in Pump after the current message.
    m_Client->Connection().RegisterHandler<SceneOrder>(
        [this](const SceneOrder& order) { m_SceneLoad = World::Current().Scenes().Load(order.m_Scene); });
    // Comes last, so that the client and its handler exist before anything can arrive.
    m_Transport->Connect(m_NetworkAddress, m_Port);
}

void NetworkManager::StopClient() {
    // The client goes before the transport because its send callback uses m_Transport.
    m_Client.reset();
    m_Transport.reset();
    m_Events.clear();
    m_SceneLoad.reset();
    m_ConnectsAfterLoad = false;
}

Ref<NetworkStartPosition> NetworkManager::GetStartPosition() {
    const auto positions = FindAll<NetworkStartPosition>();
    return positions.empty() ? nullptr : positions[Random::Int(0, static_cast<int>(positions.size()))];
}

// Every step may stop the client, which empties all that the following ones look at.
void NetworkManager::Pump() {
    if (m_SceneLoad && m_SceneLoad->m_IsDone) FinishSceneLoad();
    // Polls only once the queue is empty, so events held back by a load are handled before newer
    // ones are fetched.
    if (m_Transport && m_Events.empty()) std::ranges::move(m_Transport->Poll(), std::back_inserter(m_Events));
    while (!m_SceneLoad && !m_Events.empty()) {
        // Moved out and popped first, because handling it may call StopClient, which clears the
        // queue and would leave a reference dangling.
        const TransportEvent event = std::move(m_Events.front());
        m_Events.pop_front();
        Handle(event);
    }
    if (m_Client && !m_SceneLoad) m_Client->PingWhenDue();
}

void NetworkManager::Handle(const TransportEvent& event) {
    switch (event.m_Kind) {
        case TransportEvent::Kind::Connected:
            // With an online scene named "Arena" while "Menu" is active, OnClientConnect waits for
            // FinishSceneLoad; with no name, or with "Arena" already active, it runs now.
            m_ConnectsAfterLoad = !m_OnlineScene.empty() && m_OnlineScene != World::Current().Scenes().Active().Name();
            if (!m_ConnectsAfterLoad) OnClientConnect(*m_Client);
            break;
        case TransportEvent::Kind::Data: m_Client->Connection().Receive(event.m_Payload); break;
        case TransportEvent::Kind::Disconnected: OnClientDisconnect(); break;
    }
}

void NetworkManager::FinishSceneLoad() {
    // Clears m_SceneLoad before the callbacks run, which also lets Pump handle waiting events in
    // the same step. The returned pointer keeps the operation alive while its result is read.
    if (std::exchange(m_SceneLoad, nullptr)->m_Failed) return OnClientDisconnect();
    // A delayed connect is reported before the scene change, and the exchange ensures it happens
    // once.
    if (std::exchange(m_ConnectsAfterLoad, false)) OnClientConnect(*m_Client);
    OnClientSceneChanged();
}

}  // namespace ebrin
