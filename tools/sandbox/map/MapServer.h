#pragma once

#include "engine/net/NetworkBehaviour.h"
#include "engine/net/link/NetworkListener.h"
#include "engine/net/sync/RemoteMethod.h"
#include "sandbox/lobby/Tickets.h"
#include "sandbox/map/Stage.h"

namespace ebrin::sandbox {

/// A character that has been in the world. Its object, and so all its state, is kept from map to map and from login
/// to login; it is spawned only while a client plays it.
struct Visitor {
    Ticket m_Ticket;
    Ref<NetworkIdentity> m_Player;
    /// Where it will stand when it next enters a map, if not at that map's start.
    std::optional<Vec2> m_Arrival;
    /// The map it has been sent to, until it enters one.
    std::optional<std::int32_t> m_Bound;

    std::int32_t MapId() const { return m_Ticket.m_MapId; }
    bool IsPlayed() const { return m_Player && m_Player->ConnectionToClient(); }

    template <class T>
    T& As() const {
        return *m_Player->Object().GetComponent<T>();
    }
};

/// The server of every map, each on a port of its own. It lets in those who have a ticket, records their commands, and
/// hands these to the topics:
///
///     maps.On(&Player::CmdSetTarget, [](Player& player, std::uint32_t netId) { player.TargetSetTarget(netId); });
class MapServer : public Topic {
public:
    explicit MapServer(Sandbox& sandbox);

    void Update() override;

    template <class Row, class Handler>
    void On(Row command, Handler handler) {
        m_Subscriptions.push_back(Subscribe(command, std::move(handler)));
    }

    // Each of these runs its actions in the order in which they were added.

    /// A map is about to get its first player: the moment to populate it.
    void OnMapOpened(std::int32_t mapId, std::function<void()> action) { m_Openings.emplace(mapId, std::move(action)); }
    /// A character's object has just been made: the moment to give it its first state.
    void OnNewPlayer(std::function<void(Visitor&)> action) { m_Outfitting.push_back(std::move(action)); }
    /// It stands in a map and is about to be spawned there. Calls must wait for CmdLocalPlayerIsInit.
    void OnEntering(std::function<void(Visitor&)> action) { m_Entering.push_back(std::move(action)); }

    /// Spawns a template, named as for Stage::Make, once `setUp` has given its component its state.
    template <class T, class Name = Spawnable::Key>
    T& Spawn(const Name& name, std::int32_t mapId, Vec2 position, const std::function<void(T&)>& setUp = {}) {
        T& component = *m_Stage.Make(name, position)->template GetComponent<T>();
        m_Stage.SetOnGround(component.Object(), mapId);
        if (setUp) setUp(component);
        m_Server.Spawn(component.Object(), mapId);
        return component;
    }

    /// For commands: the character that entered last of those in the world. Throws a Refusal when there is none.
    Visitor& Current();
    Visitor& VisitorOf(const Component& ofPlayer);

    /// Of anything spawned.
    static std::int32_t MapOf(const NetworkBehaviour& component) { return component.Identity()->Realm(); }

    /// Orders its client to another map.
    void Switch(Visitor& visitor, std::int32_t mapId, std::optional<Vec2> arrival = {});

    NetworkServer& Server() { return m_Server; }

    /// Where characters appear on each map, if not at the origin.
    std::map<std::int32_t, Vec2> m_StartPositions;

private:
    NetworkListener& ListenerOf(std::int32_t mapId);
    void Admit(NetworkConnection& connection, ByteView login);
    Visitor& VisitorFor(const Ticket& ticket);
    void TakeOffStage(NetworkIdentity& player);
    void Drop(Visitor& visitor);

    Stage& m_Stage;
    Tickets& m_Tickets;
    NetworkServer m_Server;
    std::map<std::int32_t, NetworkListener> m_Listeners;
    /// In the order of their last entry.
    std::list<Visitor> m_Visitors;

    std::multimap<std::int32_t, std::function<void()>> m_Openings;
    std::vector<std::function<void(Visitor&)>> m_Outfitting;
    std::vector<std::function<void(Visitor&)>> m_Entering;
    std::vector<Subscription> m_Subscriptions;
    bool m_WithholdsPlayers = false;
    std::vector<const NetworkConnection*> m_Withheld;
};

}  // namespace ebrin::sandbox
