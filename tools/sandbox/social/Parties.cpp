/*
 * Puts a player into a party of three with the companion and a made-up friend, on an invitation,
 * an accepted answer or a command. Lobby packets come from a client that knows only its character,
 * so a table filled whenever a visitor enters a map leads from the character's id to the Player
 * whose party is changed.
 */
#include "net/lobby/packets/ClientToLobby.h"
#include "net/lobby/packets/LobbyToClient.h"
#include "sandbox/lobby/LobbyServer.h"
#include "sandbox/map/MapServer.h"
#include "sandbox/players/Companion.h"
#include "world/player/Player.h"

namespace ebrin::sandbox {
namespace {

constexpr std::int32_t kOwnServer = 1;

PartyMember MemberOf(const Player& player) {
    return {player.m_Id, player.Name(), kOwnServer, static_cast<std::uint16_t>(player.m_Characteristic.m_Race)};
}

/// The companion joins whoever invites her, and brings a friend who plays on another server.
class Parties : public Topic {
public:
    explicit Parties(Sandbox& sandbox) : m_Maps(sandbox.Get<MapServer>()), m_Companion(sandbox.Get<Companion>()) {
        // Entering again overwrites the entry, so the table holds the Player of the latest entry.
        m_Maps.OnEntering(
            [this](Visitor& visitor) { m_Players[visitor.m_Ticket.m_Character->m_Id] = &visitor.As<Player>(); });

        LobbyServer& lobby = sandbox.Get<LobbyServer>();
        lobby.On<PlayerInviteMsg>([this](LobbyClient& client, const PlayerInviteMsg& packet) {
            const Ref<Player> player = PlayerOf(client);
            if (!player) return;
            // Leaving is tested first, so it works whatever character the packet names. Inviting
            // anyone but the companion does nothing.
            if (packet.m_LeavingGroup) {
                player->GetParty() = {};
            } else if (packet.m_CharacterID == Companion::kCharacterId) {
                Form(*player);
            }
        });
        lobby.On<PlayerInviteMsgAnswer>([this](LobbyClient& client, const PlayerInviteMsgAnswer& packet) {
            if (const Ref<Player> player = PlayerOf(client); player && packet.m_Answer) Form(*player);
        });

        // Only sends the invitation; the party is formed when an accepting answer comes back.
        sandbox.AddCommand("party invite", "the companion invites the player", [&lobby](Arguments&) {
            lobby.Broadcast(InvitePlayerToGroup{.m_CharacterName = Companion::kName});
        });
        sandbox.AddCommand("party form", "puts the player in her party",
                           [this](Arguments&) { Form(m_Maps.Current().As<Player>()); });
    }

private:
    // Null for a client without a character, and for one whose character has not entered a map, as
    // the lookup then adds an empty entry. Callers must test the result.
    Ref<Player> PlayerOf(const LobbyClient& client) {
        return client.m_Character ? m_Players[client.m_Character->m_Id] : nullptr;
    }

    // Builds a whole new party and assigns it at the end, so an earlier one is replaced, not
    // extended. The friend is a mere entry with an id of his own, and kOwnServer + 1 = 2 puts him
    // on another server.
    void Form(Player& player) {
        constexpr std::uint32_t kFriendId = Companion::kCharacterId + 50;
        Party party = Party::Create(Party::Capacity, /*isBattleGround=*/false);
        party.AddMember(MemberOf(player));
        party.AddMember(MemberOf(m_Companion.Summon(m_Maps.VisitorOf(player))));
        party.AddMember({kFriendId, "Borin", kOwnServer + 1, static_cast<std::uint16_t>(eRace::Pig)});
        player.GetParty() = party;
    }

    MapServer& m_Maps;
    Companion& m_Companion;
    /// By character id.
    std::map<std::uint32_t, Ref<Player>> m_Players;
};

REGISTER_TOPIC(Parties);

}  // namespace
}  // namespace ebrin::sandbox
