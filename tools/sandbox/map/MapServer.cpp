/*
 * Admits players to maps and moves them between maps, with one listener per map feeding a single
 * network server. A client arrives with a token from Tickets; Admit redeems it, finds or makes the
 * character's Visitor, places its player object and hands that to the connection. Switch issues
 * the next ticket and tells the client where to go, and the same Visitor is met again when the new
 * link logs in. Visitors stay in m_Visitors after their link ends, ordered by latest entry, and
 * this order decides whom the commands act on.
 */
#include "sandbox/map/MapServer.h"

#include "net/contract/MapMessages.h"
#include "sandbox/Journal.h"

namespace ebrin::sandbox {

REGISTER_TOPIC(MapServer);

MapServer::MapServer(Sandbox& sandbox) : m_Stage(sandbox.Get<Stage>()), m_Tickets(sandbox.Get<Tickets>()) {
    m_Server.Activate();
    // Asking for a port creates the listener if the map has none yet, so it exists before the
    // client learns the address.
    m_Tickets.m_PortOfMap = [this](std::int32_t mapId) { return ListenerOf(mapId).Port(); };
    m_Subscriptions = {
        m_Server.PlayerRequested.Subscribe(
            [this](const auto& connection, ByteView login) { Admit(*connection, login); }),
        m_Server.Leaving.Subscribe([this](const auto& connection) {
            // The list holds plain pointers, so a connection has to leave it before it goes away.
            std::erase(m_Withheld, &*connection);
            if (connection->m_Player) TakeOffStage(*connection->m_Player);
        }),
        m_Server.CommandAccepted.Subscribe([&journal = sandbox.Get<Journal>()](std::string_view name, ByteView bytes) {
            journal.Record({std::string(name), {bytes.begin(), bytes.end()}});
        }),
    };

    sandbox.AddCommand("map switch MAP [X Y]", "sends the player to another map", [this](Arguments& arguments) {
        // Read as 16 bits because SwitchMap carries the map id in that width.
        const std::int32_t mapId = arguments.Number<std::uint16_t>();
        std::optional<Vec2> arrival;
        // Braces fix the order of evaluation from left to right, so X is read before Y.
        if (!arguments.Empty()) arrival = Vec2{arguments.Number<float>(), arguments.Number<float>()};
        Switch(Current(), mapId, arrival);
    });
    sandbox.AddCommand("map drop", "closes the player's map link, or one that waits for its player",
                       [this](Arguments&) {
                           // While connections are withheld, the newest of them is closed in place
                           // of the player's link.
                           if (m_Withheld.empty()) return Drop(Current());
                           ListenerOf(m_Withheld.back()->m_Realm).Disconnect(*m_Withheld.back());
                       });
    sandbox.AddCommand("map withhold on|off", "leaves those who log in on a map without a player",
                       [this](Arguments& arguments) { m_WithholdsPlayers = arguments.Switch(); });
    sandbox.AddCommand("map is MAP", "is refused unless the player is on that map", [this](Arguments& arguments) {
        const Visitor& visitor = Current();
        // On its way, even back to the map it stands on, it is on none of them.
        if (visitor.m_Bound) throw Refusal("the player is on its way to map {}", *visitor.m_Bound);
        if (visitor.MapId() != arguments.Number()) throw Refusal("the player is on map {}", visitor.MapId());
    });
}

void MapServer::Update() {
    for (auto& [mapId, listener] : m_Listeners) listener.Poll();
    m_Server.Update();
}

Visitor& MapServer::Current() {
    // Searching from the back finds the latest arrival that is still played, as VisitorFor puts
    // whoever enters at the end.
    const auto found = std::find_if(m_Visitors.rbegin(), m_Visitors.rend(), std::mem_fn(&Visitor::IsPlayed));
    if (found == m_Visitors.rend()) throw Refusal("no player is in the world");
    return *found;
}

Visitor& MapServer::VisitorOf(const Component& ofPlayer) {
    const auto found =
        std::ranges::find(m_Visitors, ofPlayer.Object().GetComponent<NetworkIdentity>(), &Visitor::m_Player);
    if (found == m_Visitors.end()) throw Refusal("{} is no client's character", ofPlayer.Describe());
    return *found;
}

void MapServer::Switch(Visitor& visitor, std::int32_t mapId, std::optional<Vec2> arrival) {
    if (!visitor.IsPlayed()) return;
    const ServerDefinition next = m_Tickets.Issue({visitor.m_Ticket.m_Account, visitor.m_Ticket.m_Character, mapId});
    // The arrival waits on the visitor until Admit uses it, and m_Bound marks the player as under
    // way until VisitorFor clears it.
    visitor.m_Arrival = std::move(arrival);
    visitor.m_Bound = mapId;
    visitor.m_Player->ConnectionToClient()->Send(
        SwitchMap{next.m_Token, next.m_Ip, static_cast<std::uint16_t>(next.m_Port), static_cast<std::uint16_t>(mapId)});
}

NetworkListener& MapServer::ListenerOf(std::int32_t mapId) {
    return m_Listeners.try_emplace(mapId, m_Server, mapId, fmt::format("map{}", mapId)).first->second;
}

void MapServer::Admit(NetworkConnection& connection, ByteView login) {
    const std::int32_t mapId = connection.m_Realm;
    NetworkReader reader(login);
    const bool isLogin = NetCodec::Read<MessageId>(reader) == kMessageId<LoginToServer>;
    // Redeeming spends the token even if the map turns out wrong: a ticket for map 5 shown on map
    // 7 is refused and cannot be used again on 5.
    const auto ticket = isLogin ? m_Tickets.Redeem(NetCodec::Read<LoginToServer>(reader).m_Token) : std::nullopt;
    if (!ticket || ticket->m_MapId != mapId) {
        connection.Send(ErrorNotice{"the token is not good for this map"});
        return ListenerOf(mapId).Disconnect(connection);
    }
    // The token is spent by now, but no visitor is made and no opening runs.
    if (m_WithholdsPlayers) return m_Withheld.push_back(&connection);

    // Openings run once, before the first player admitted after they were added. The iterator
    // moves on before its old entry is extracted, since extraction would invalidate it.
    for (auto opening = m_Openings.lower_bound(mapId); opening != m_Openings.end() && opening->first == mapId;) {
        Guarded(nullptr, m_Openings.extract(opening++).mapped());
    }

    Visitor& visitor = VisitorFor(*ticket);
    SceneObject& player = visitor.m_Player->Object();
    // The exchange clears the arrival, so it counts for one entry; without one the player starts
    // at the map's start position.
    player.SetPosition(std::exchange(visitor.m_Arrival, {}).value_or(m_StartPositions[mapId]));
    player.SetActive(true);
    m_Stage.SetOnGround(player, mapId);
    // The player is placed and prepared before AddPlayer gives it to the connection.
    for (const auto& action : m_Entering) Guarded(&player, [&] { action(visitor); });
    m_Server.AddPlayer(connection, player);
}

Visitor& MapServer::VisitorFor(const Ticket& ticket) {
    // Remembered on the character, so that choosing it again in the lobby leads back to this map.
    ticket.m_Character->m_MapId = ticket.m_MapId;
    // Visitors are matched by character, so a player object and what was added to it carry over
    // from map to map.
    const auto known = std::ranges::find_if(
        m_Visitors, [&](const Visitor& visitor) { return visitor.m_Ticket.m_Character == ticket.m_Character; });
    if (known != m_Visitors.end()) {
        // After a switch, the new link can be heard of before the end of the old one.
        if (known->IsPlayed()) Drop(*known);
        known->m_Ticket = ticket;
        known->m_Bound.reset();
        // Splicing moves the list node without copying, so references to the visitor stay valid.
        m_Visitors.splice(m_Visitors.end(), m_Visitors, known);
        return *known;
    }

    const Ref<SceneObject> player = m_Stage.Make({Spawnable::Kind::Player}, m_StartPositions[ticket.m_MapId]);
    player->SetName(ticket.m_Character->m_Name);
    Visitor& visitor = m_Visitors.emplace_back(Visitor{ticket, player->GetComponent<NetworkIdentity>()});
    // Outfitting happens once, when the visitor is made, while the m_Entering actions run at every
    // admission.
    for (const auto& action : m_Outfitting) Guarded(player.Get(), [&] { action(visitor); });
    return visitor;
}

void MapServer::TakeOffStage(NetworkIdentity& player) {
    m_Server.Unspawn(player);
    // The object is switched off but kept, ready for the visitor's next entry.
    player.Object().SetActive(false);
}

void MapServer::Drop(Visitor& visitor) {
    ListenerOf(visitor.MapId()).Disconnect(*visitor.m_Player->ConnectionToClient());
    // Done at once instead of waiting for the Leaving event, because VisitorFor goes on to reuse
    // the player straight away.
    TakeOffStage(*visitor.m_Player);
}

}  // namespace ebrin::sandbox
