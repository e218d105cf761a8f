/*
 * Gives each player a guild that only they see, kept as a list of members under the player's id. A
 * guild begins in Enter, by founding or by accepting an invitation, and the other requests change
 * its list. They end in SendGuild, which sends the whole guild again. The player's own entry must
 * stay at the front, because SendGuild and ChangeRank rely on it.
 */
#include <algorithm>

#include "sandbox/community/Acquaintances.h"
#include "sandbox/map/MapServer.h"
#include "sandbox/quests/Dialogues.h"
#include "world/player/Player.h"

namespace ebrin::sandbox {
namespace {

constexpr int kCharterPrice = 100;
constexpr const char* kInvitingGuild = "The Lantern Keepers";

GuildMember AsMember(const FriendStruct& one, eGuildRanks rank) {
    return {one.m_CharacterId, one.m_Name, one.m_Race, one.m_Level, one.m_IsOnline, rank};
}

}  // namespace

/// A guild of their own for each player, founded at the smith's or joined. Whoever is invited accepts at once.
class Guilds : public Topic {
public:
    explicit Guilds(Sandbox& sandbox) : m_Maps(sandbox.Get<MapServer>()) {
        sandbox.Get<Dialogues>().OnTalk(Species::Smith, [](Dialogue& dialogue) {
            if (dialogue.m_Player.HasGuild()) return;
            dialogue.Offer("Found a guild", "Give me its name, and I will strike its seal.",
                           NPCMenuButtons::CreateGuild, "Found it", {kCharterPrice});
        });
        sandbox.AddCommand("guild invite", "invites the player into a guild",
                           [this](Arguments&) { m_Maps.Current().As<Player>().TargetGuildInvite(kInvitingGuild); });

        // A client that has just entered a map knows nothing of the guild yet.
        m_Maps.On(&Player::CmdLocalPlayerIsInit, [this](Player& player) { SendGuild(player); });
        m_Maps.On(&Player::CmdGossipCreateGuild,
                  [this](Player& player, const NullableString& name) { Found(player, name); });
        m_Maps.On(&Player::CmdAcceptGuildInvite, [this](Player& player, bool accepts) {
            if (accepts) Join(player);
        });
        m_Maps.On(&Player::CmdInviteToGuild,
                  [this](Player& player, const NullableString& name) { Recruit(player, name); });
        m_Maps.On(&Player::CmdRankChange, [this](Player& player, const NullableString& name, eGuildRanks rank) {
            ChangeRank(player, name, rank);
        });
        m_Maps.On(&Player::CmdLeaveGuild, [this](Player& player, const NullableString& name) { Remove(player, name); });
        // Leaving under one's own name already dissolves the list, so deletion takes the same way.
        m_Maps.On(&Player::CmdDeleteGuild, [this](Player& player) { Remove(player, player.Name()); });
    }

private:
    /// The player comes first. Empty outside a guild.
    std::vector<GuildMember>& MembersOf(const Player& player) { return m_Members[player.m_Id]; }

    // The pointer leads into the list, so it holds only until a member is added or removed.
    GuildMember* Find(const Player& player, const std::string& name) {
        for (GuildMember& member : MembersOf(player)) {
            if (member.m_Name.compare(name) == 0) return &member;
        }
        return nullptr;
    }

    void SendGuild(Player& player) {
        std::vector<GuildMember>& members = MembersOf(player);
        // Enter writes 0 as the level. The true one is filled in here, and so keeps up with the
        // player.
        if (!members.empty()) members.front().m_Level = player.m_Level;
        // Outside a guild there is no entry to read, and the lowest claim, Member, is sent with
        // the empty list.
        const eGuildRanks rank = members.empty() ? eGuildRanks::Member : members.front().m_Rank;
        player.TargetSendGuildUpdate(members, player.m_GuildName, static_cast<std::uint8_t>(rank));
    }

    void Enter(Player& player, const std::string& guildName, eGuildRanks rank) {
        const std::int16_t race = m_Maps.VisitorOf(player).m_Ticket.m_Character->m_Look.m_Race;
        player.m_GuildName = guildName;
        // Replaces whatever list was there, which puts the player at the front.
        MembersOf(player) = {{player.m_Id, player.Name(), race, 0, true, rank}};
    }

    void Found(Player& player, const std::string& name) {
        const std::uint32_t coins = player.GetCurrency(eCurrency::CrystalCoin);
        if (name.empty()) return player.TargetShowPopUp("A guild needs a name.");
        // Also keeps the subtraction below from wrapping around, as the coins are unsigned. 100
        // coins are enough and leave 0; with 99 nothing happens.
        if (coins < kCharterPrice) return;

        player.Currencies().Set(ToUnderlying(eCurrency::CrystalCoin), coins - kCharterPrice);
        Enter(player, name, eGuildRanks::Master);
        player.TargetCloseGossip();
        SendGuild(player);
    }

    void Join(Player& player) {
        Enter(player, kInvitingGuild, eGuildRanks::Member);
        // Added behind the player, who joins as a simple member.
        for (const FriendStruct& one : Acquaintances()) MembersOf(player).push_back(AsMember(one, eGuildRanks::Member));
        // These two were added just above, so Find cannot return null as long as their names stay
        // in Acquaintances.
        Find(player, "Borin")->m_Rank = eGuildRanks::Master;
        Find(player, "Sszara")->m_Rank = eGuildRanks::Officer;
        SendGuild(player);
    }

    void Recruit(Player& player, const std::string& name) {
        const FriendStruct* recruit = AcquaintanceNamed(name);
        if (!recruit) return player.TargetShowPopUp(kNobodyOfThatName);
        if (!player.HasGuild()) return player.TargetShowPopUp("You are not in a guild.");
        // Someone who is a member already is not entered twice and keeps their rank.
        if (!Find(player, name)) MembersOf(player).push_back(AsMember(*recruit, eGuildRanks::Member));
        SendGuild(player);
    }

    void ChangeRank(Player& player, const std::string& name, eGuildRanks rank) {
        GuildMember* member = Find(player, name);
        if (!member) return;
        // The player steps down first and the rank is set second. In this order, a master who
        // names another ends as Officer, and one who names themselves is still Master.
        if (rank == eGuildRanks::Master) MembersOf(player).front().m_Rank = eGuildRanks::Officer;
        member->m_Rank = rank;
        SendGuild(player);
    }

    // The player's own name empties the whole list, since it is theirs alone; another name takes
    // out that member. An unknown name changes nothing.
    void Remove(Player& player, const std::string& name) {
        const bool leaves = name == player.Name();
        // The name goes together with the list, so that the update sent below shows no guild at
        // all.
        if (leaves) player.m_GuildName = "";
        std::erase_if(MembersOf(player),
                      [&](const GuildMember& one) { return leaves || one.m_Name.compare(name) == 0; });
        SendGuild(player);
    }

    MapServer& m_Maps;
    std::map<std::uint32_t, std::vector<GuildMember>> m_Members;
};

REGISTER_TOPIC(Guilds);

}  // namespace ebrin::sandbox
