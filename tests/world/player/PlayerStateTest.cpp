/*
 * Checks how a player's state is written, delivered and acted upon: the exact bytes, the registry
 * of online players, looks, alliances, party and guild news, and respawning. Most tests spawn both
 * ends, change the server's one, call Deliver() and sometimes run frames before reading the
 * client. Players are registered in shared static tables by character id, so spawn order and the
 * frames run after an Unspawn decide what a lookup finds. Some tests call server methods directly
 * and check how often they answer or report.
 */
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/world/SpriteRenderer.h"
#include "engine/render/world/WorldText.h"
#include "net/lobby/LobbyWindows.h"
#include "net/map/NetworkMap.h"
#include "tests/support/PlayerTest.h"
#include "world/WorldNotices.h"
#include "world/scene/SceneSettings.h"

namespace ebrin {
namespace {

class PlayerState : public PlayerTest {
protected:
    // With whole set, each field is written in order; without it, a mask of changed bits comes
    // first and just the changed fields follow.
    static std::string StateOf(NetworkBehaviour& component, bool whole) {
        NetworkWriter writer;
        component.WriteSyncState(writer, whole);
        return ToHex(writer.Written());
    }

    static Party PartyOf(std::initializer_list<std::uint32_t> ids) {
        Party party;
        for (const std::uint32_t id : ids) party.AddMember({.m_ID = id});
        return party;
    }
};

// Both ends of the other tests share one layout, so only bytes can show that it is the servers'.
TEST_F(PlayerState, HasTheWireLayoutOfTheServers) {
    const Ref<Player> server = SpawnOtherPlayer(9, [](Player& player) {
                                   player.m_State = EntityState::Evade;
                                   player.m_OwnerName = "A";
                                   player.m_SpeedState = eSpeedState::Sprinting;
                                   player.m_Race = 3;
                                   player.gold = 4;
                                   player.m_Health = 7;
                                   player.m_Level = 8;
                                   player.m_Mana = 6;
                                   player.m_CurrentSkin = 10;
                                   player.m_CurrentWeaponSkin = 11;
                                   player.m_RespawnTimeEnd = 2;
                                   player.m_PlayerFlag = PlayerFlags::InCombat;
                                   player.m_Berserk = 12;
                                   player.mp_ActiveMount.m_NetId = 13;
                                   player.m_ChargeNova = 14;
                                   player.m_ChargeNovaProgess = 15;
                                   player._nextTarget.m_NetId = 16;
                                   player.m_GuildName = "G";
                               }).m_Server;
    // Four empty lists come first, then the base class's fields, then the player's own. Signed
    // numbers are in zigzag form, so gold 4 is 08, and a string has its length plus one in front,
    // so "A" is 020041. Exchanging two fields of equal width would go unseen if their values were
    // alike, hence the distinct numbers.
    const std::string lists = "0000 0000 0000 0000";
    const std::string entity = "05 020041 01 00 0300 08 02 01 07 08 64 32 0C";
    const std::string player =
        "09 0000000000000000 0A 0B 00000040 02 0000000000 0C 0100 0D 000000000000F0BF 0E 1E 00000000 10 020047";
    // Decoding and encoding the expected text again removes the spaces and evens out the letter
    // case.
    EXPECT_EQ(StateOf(*server, true), ToHex(*FromHex(lists + entity + player)));

    server->m_CurrentSkin = 5;
    // F9 opens a three-byte number: 2288 + 0x7710 = 32768, which is bit 15, the skin. The mask
    // stands once for the base part and once for the player's, and the value 05 follows.
    EXPECT_EQ(StateOf(*server, false), ToHex(*FromHex("00 F97710 F97710 05")));

    PlayerSyncToOwner& owner = *server->m_PlayerSyncToOwner;
    owner.m_InventorySize = 1, owner.m_Run = 2, owner.m_CrystalCount = 3, owner.m_DeathRefusalBonus = 4;
    owner.m_UnderDeathRefusalBonus = true, owner.m_MobsKill = 6, owner.m_DungeonRewardItemBonus = 7;
    owner.m_NextBonusTimer = 2, owner.m_TalentPoint = 9;
    owner.m_Skins.Add(5);
    // 08 marks the changed list, and 010005 is its one addition, skin 5. F20F is 240 + 256 + 15 =
    // 511, nine bits for the nine fields set above, which follow in that order.
    EXPECT_EQ(StateOf(owner, false), ToHex(*FromHex("08 010005 F20F 0100 02 0300 04 01 0600 07 0000000000000040 09")));
}

TEST_F(PlayerState, TheLocalPlayerStartsAndOthersGiveUpTheirTriggers) {
    NetworkMap::m_SwitchingServer = true;
    // Started while there is no local player, so it has nobody to compare itself with and keeps
    // its collider below.
    const Ref<Player> early = SpawnOtherPlayer(2).m_Client;
    EXPECT_FALSE(Utils::ClientLocalPlayer());

    auto [server, hero] = SpawnHero();
    const Ref<Player> late = SpawnOtherPlayer(3).m_Client;
    RunFrames();
    // The start of the local player ends the server switch; the earlier start of another player
    // did not.
    EXPECT_FALSE(NetworkMap::m_SwitchingServer);
    EXPECT_EQ(Utils::ClientLocalPlayer(), hero);
    EXPECT_EQ(Utils::GetPlayerWithID(3), late);
    // The dummy has a net id but is no player, so the lookup must come back empty.
    EXPECT_FALSE(Utils::GetPlayerWithNetID(SpawnDummy().m_Client->NetId()));
    EXPECT_TRUE(early->m_EnvironementLoadingCollider && hero->m_EnvironementLoadingCollider);
    EXPECT_FALSE(late->m_EnvironementLoadingCollider || late->Object().GetComponent<Rigidbody2D>());

    // Every player object lives in the same process, but an invitation is meant for the local one
    // alone.
    LobbyWindows::m_PartyInvite.Emit("Ana");
    EXPECT_EQ(std::string(hero->m_PartyInviteFromCharacterName), "Ana");
    EXPECT_TRUE(late->m_PartyInviteFromCharacterName.empty());

    Unspawn(server);
    RunFrames();
    EXPECT_FALSE(Utils::ClientLocalPlayer());
    EXPECT_FALSE(Player::m_OnlinePlayers.contains(kHeroId));
}

TEST_F(PlayerState, APlayerWhoComesBackWithinAFrameStaysListed) {
    // Both steps happen before a frame runs, so the first object's clean-up may come after the
    // second has registered under id 2. It must not remove the newcomer's entry.
    Unspawn(SpawnOtherPlayer(2).m_Server);
    const Ref<Player> again = SpawnOtherPlayer(2).m_Client;
    RunFrames();
    EXPECT_EQ(Utils::GetPlayerWithID(2), again);
}

TEST_F(PlayerState, BerserkChangesTheLookOnlyAsItBeginsAndEnds) {
    const Aura berserk{.m_SpellId = 28};
    auto [server, hero] = SpawnHero([&](Player& player) { player.m_AuraList.Add(berserk); });
    const Ref<SpriteRenderer> body = hero->BodySprites().front();
    RunFrames();
    EXPECT_EQ(hero->Object().LocalScale(), Vec3(1.2f, 1.2f, 1));
    EXPECT_EQ(body->GetColor(), Color::FromBytes(179, 76, 76));

    // A colour set by hand survives the next frames, which shows that the look is applied at the
    // change and not again on each frame.
    body->SetColor(Color::Black());
    RunFrames();
    EXPECT_EQ(body->GetColor(), Color::Black());

    server->m_AuraList.Remove(berserk);
    Deliver();
    RunFrames();
    EXPECT_EQ(hero->Object().LocalScale(), Vec3(1));
    EXPECT_EQ(body->GetColor(), Color::White());
}

TEST_F(PlayerState, KnowsFriendFromFoe) {
    const auto flagged = [](Player& player) { player.m_PlayerFlag = PlayerFlags::OpenPVP | PlayerFlags::InCombat; };
    const Ref<Player> hero = SpawnHero([&](Player& player) {
                                 flagged(player);
                                 player.GetParty() = PartyOf({kHeroId, 4});
                             }).m_Client;
    // Player 2 has no open PvP flag, so it counts as an ally. The relation is not mutual: it may
    // attack the hero, whose flag is set. Player 4 is flagged as well, but sharing the party
    // outweighs that.
    EXPECT_TRUE(hero->IsAlly(SpawnOtherPlayer(2).m_Client));
    EXPECT_FALSE(hero->IsAlly(SpawnOtherPlayer(3, flagged).m_Client));
    EXPECT_TRUE(hero->IsAlly(SpawnOtherPlayer(4, flagged).m_Client));
    EXPECT_TRUE(Utils::GetPlayerWithID(2)->CanAttack(hero));
    EXPECT_FALSE(Utils::GetPlayerWithID(4)->CanAttack(hero));

    EXPECT_TRUE(hero->CanAttack(SpawnDummy().m_Client));
    EXPECT_FALSE(hero->CanAttack(SpawnDummy({}, [](Dummy& npc) { npc.m_Faction = 2; }).m_Client));
    EXPECT_FALSE(hero->CanAttack(SpawnDummy({}, [](Dummy& corpse) { corpse.m_Health = 0; }).m_Client));
    // The player itself and an empty reference are neither targets nor allies, so callers need no
    // check of their own.
    EXPECT_FALSE(hero->CanAttack(hero) || hero->CanAttack({}) || hero->IsAlly({}));
}

TEST_F(PlayerState, AnnouncesWhoJoinsInViewAndWhoeverLeaves) {
    std::vector<int> changes;
    const Subscription joined = WorldNotices::m_PartyMemberJoined.Subscribe(
        [&](const PartyMember& member) { changes.push_back(static_cast<int>(member.m_ID)); });
    const Subscription left = WorldNotices::m_PartyMemberLeft.Subscribe([&](int id) { changes.push_back(-id); });

    // Spawned before the hero, so that member 2 is in view when the party arrives. Member 3 is
    // not, and its joining goes unannounced.
    const Ref<Player> second = SpawnOtherPlayer(2).m_Server;
    const Ref<Player> server = SpawnHero([](Player& player) { player.GetParty() = PartyOf({kHeroId, 2, 3}); }).m_Server;
    // Makes the party differ while its members stay the same; a comparison of whole parties would
    // announce member 2 twice.
    server->GetParty().m_Notice = "the same members";
    Deliver();
    EXPECT_EQ(changes, std::vector{2});

    Unspawn(second);
    RunFrames();
    server->GetParty() = {};
    Deliver();
    // Leaving is announced even for members out of view, 2 being gone by now and 3 never spawned.
    // The hero's own id appears in neither direction.
    EXPECT_EQ(changes, (std::vector{2, -2, -3}));
}

TEST_F(PlayerState, KeepsTheGuild) {
    auto [server, hero] = SpawnHero();

    server->m_GuildName = "Owls";
    // The first key is 2^32 + 2, which becomes 2 when cut to 32 bits and so collides with the
    // second. The first entry wins.
    server->TargetSendGuildUpdate({{0x1'0000'0002, "First"}, {2, "Second"}}, "Owls", 1);
    Deliver();
    EXPECT_EQ(hero->m_GuildOverlay->GetText(), "Owls");
    EXPECT_EQ(std::string(Player::m_GuildList.at(2).m_Name), "First");

    server->TargetSendGuildUpdate({}, "Owls", 0);
    Deliver();
    EXPECT_TRUE(Player::m_GuildList.empty());
}

TEST_F(PlayerState, RespawnsAtTheNearestPointThatItKnows) {
    const Ref<Player> player = SpawnHero([](Player& state) { state.Object().SetPosition(Vec2(1, 1)); }).m_Server;
    EXPECT_THROW(Utils::UpdateServerSettings(), std::runtime_error);
    // Without settings there are no respawn points, and the player's own position is the answer.
    EXPECT_EQ(Utils::GetNearestStartPosition(player), Vec2(1, 1));

    Spawn(R"(<object tag="SceneSettings"><SceneSettings m_RespawnList="#a #b #c"/>
               <object id="a" position="30 0"><Respawn m_RespawnId="5"/></object>
               <object id="b" position="20 0"><Respawn m_RespawnId="2"/></object>
               <object id="c" position="10 0"><Respawn m_RespawnId="1"/></object>
             </object>)");
    Utils::UpdateServerSettings();
    // Known ids pile up. 9 matches no point, so the nearest of the three is taken, at 10. With 5
    // known the answer is 30, although others are closer; adding 2 brings it to 20.
    for (const auto& [discovered, x] : {std::pair{9, 10}, {5, 30}, {2, 20}}) {
        player->RespawnList().Add(discovered);
        EXPECT_EQ(Utils::GetNearestStartPosition(player), Vec2(x, 0));
    }
}

TEST_F(PlayerState, AServerTakesEachEventOnceAndPacesNewObservers) {
    const Ref<Player> server = SpawnHero().m_Server;
    server->CmdSprint();
    // Two requests before the event is read still count as one, because reading it clears it.
    server->CmdSprint();
    EXPECT_FALSE(server->EventUnSprint());
    EXPECT_TRUE(server->EventSprint());
    EXPECT_FALSE(server->EventSprint());

    const Ref<Player> gate = SpawnOtherPlayer(2).m_Client;
    // Five connections may pass at once and the sixth must wait; after 0.15 s there is room for
    // another.
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(gate->CanAcceptConnection());
    EXPECT_FALSE(gate->CanAcceptConnection());
    RunFor(0.15);
    EXPECT_TRUE(gate->CanAcceptConnection());
}

TEST_F(PlayerState, AServerTellsTheOwnerOnceASecondWhereTheOthersOfItsPartyStand) {
    std::vector<std::pair<std::uint32_t, Vec2>> told;
    const Subscription map = Subscribe(&PlayerCalls::TargetPartyPosSync, [&](std::uint32_t memberId, Vec2 position) {
        told.emplace_back(memberId, position);
    });
    const Ref<Player> server = SpawnHero([](Player& player) { player.GetParty() = PartyOf({kHeroId, 2, 3}); }).m_Server;
    SpawnOtherPlayer(2, [](Player& player) { player.Object().SetPosition(Vec2(4, 5)); });

    // Member 3 plays elsewhere, and the owner knows where it stands itself.
    for (double elapsed = 0; elapsed < 1.5; elapsed += kFrame) {
        // Called on every frame, yet it reports at most once a second: over 1.5 s that makes one
        // report at the start and one a second later.
        server->UpdateUIFromServer();
        RunFrames();
    }
    Deliver();
    const std::pair<std::uint32_t, Vec2> whereTwoStands{2, Vec2(4, 5)};
    EXPECT_EQ(told, std::vector({whereTwoStands, whereTwoStands}));
}

TEST(PartyExperience, ScalesWithTheLevelGapAndThePartySize) {
    // With the third argument 15 above the second the reward doubles; with it 10 below, nothing is
    // left.
    EXPECT_EQ(Player::BalanceExpReward(100, 10, 25), 200);
    EXPECT_EQ(Player::BalanceExpReward(100, 10, 0), 0);
    // An even third of 100 would be 33; the 0.1 raises the share for a party of three.
    EXPECT_EQ(Player::CalculatePartyExperienceShare(100, 3, 0.1f, 5, 5), 41);
}

}  // namespace
}  // namespace ebrin
