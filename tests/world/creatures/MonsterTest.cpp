/*
 * Exercises monsters as a client sees them. Tests spawn a server object with its client twin,
 * change the server half, call Sync to carry the change across, and read the result from the
 * client object or its animator. Values set in a spawn callback are there when the monster first
 * appears, while later ones arrive as updates, and some behaviour depends on that difference. The
 * hero stands in for the local player, against whom alliance, loot and gossip are judged.
 */
#include <fmt/core.h>

#include "foundation/catalogues/ClientScriptablePortrait.h"
#include "tests/support/CreatureTest.h"
#include "tests/support/Pictures.h"
#include "world/entity/EntityLoot.h"
#include "world/navigation/Waypoints.h"

namespace ebrin {
namespace {

using Monsters = CreatureTest;

TEST_F(Monsters, TakeTheirSizeAndPortraitOnceAsTheyAppear) {
    const auto face = Pictures::SpriteOf({"W"});
    // The portrait table is static and keyed by id, so entry 4 has to be in place before a monster
    // with m_IdPortrait 4 appears.
    ClientScriptablePortrait::m_ScriptablePortraits[4] = {4, face};
    const auto elite = SpawnCreature<Monster>("Monster", "", [](Monster& monster) {
        monster.m_EliteLevel = eEliteLevel::Elite_2;
        monster.m_IdPortrait = 4;
        monster.m_Targetable = false;
    });
    EXPECT_EQ(elite.m_Client->Object().LocalScale(), Vec3(1.5f, 1.5f, 1));
    EXPECT_EQ(elite.m_Client->m_Portrait, face);
    EXPECT_FALSE(elite.m_Client->CanBeTarget());

    // The same kind of values sent after the spawn come too late: the scale stays 1 and no
    // portrait is taken, although entry 4 still exists.
    auto [server, plain] = SpawnCreature<Monster>("Monster");
    server->m_EliteLevel = eEliteLevel::Elite_1;
    server->m_IdPortrait = 4;
    Sync();
    EXPECT_EQ(plain->Object().LocalScale(), Vec3(1));
    EXPECT_FALSE(plain->m_Portrait);
}

TEST_F(Monsters, ScaleTheirLevelAndKnowTheirAllies) {
    const Ref<Player> hero = SpawnHero().m_Client;
    const Ref<Monster> monster = SpawnCreature<Monster>(R"(Monster m_Level="10" m_ScaleLevelMax="30")").m_Client;
    // The viewer's level is held between the monster's own level and its maximum: 40 drops to 30,
    // 5 rises to 10, and 20 passes unchanged.
    EXPECT_EQ(monster->GetLevelScale(40), 30);
    EXPECT_EQ(monster->GetLevelScale(5), 10);
    EXPECT_EQ(monster->GetLevelScale(20), 20);

    monster->m_Faction = ToUnderlying(eFaction::Enemy);
    EXPECT_FALSE(monster->IsAlly(hero));
    monster->m_Faction = ToUnderlying(eFaction::Ally | eFaction::Neutral);
    EXPECT_TRUE(monster->IsAlly(hero));
}

TEST_F(Monsters, AnimateTheirStateAndShowLootOnlyToTheLooter) {
    const Ref<Player> hero = SpawnHero().m_Client;
    auto [server, monster] = SpawnCreature<Monster>(R"(Monster m_UIEliteIndicator="#badge")",
                                                    R"(<EntityLoot/><object id="badge"><UIEliteIndicator/></object>)");
    const Animator& animator = *monster->animator;
    RunFrames();
    EXPECT_TRUE(animator.GetBool("JUSTSPAWN"));
    EXPECT_EQ(animator.GetFloat("LookY"), -1);

    server->m_State = EntityState::Moving;
    // The state from the server only raises MOVING. LookX follows the client's own agent, so it
    // needs a course to the right before it can reach 1.
    monster->m_Agent->SetDestination({10, 0});
    Sync();
    RunFor(0.2);
    EXPECT_TRUE(animator.GetBool("MOVING"));
    EXPECT_FALSE(animator.GetBool("JUSTSPAWN"));
    EXPECT_NEAR(animator.GetFloat("LookX"), 1, 0.01);

    server->m_State = EntityState::Casting;
    Sync();
    EXPECT_TRUE(animator.GetBool("CASTING"));
    EXPECT_FALSE(animator.GetBool("MOVING"));
    EXPECT_FALSE(animator.GetBool("HASLOOT"));

    // The server's state is still Casting here, so this shows that a single parameter can be
    // overridden without a state change.
    server->RpcOnBoolAnimationParameter("CASTING", false);
    Sync();
    EXPECT_FALSE(animator.GetBool("CASTING"));

    server->Object().GetComponent<EntityLoot>()->m_Looters.Add(hero->NetId());
    server->m_State = EntityState::Dead;
    Sync();
    EXPECT_TRUE(animator.GetBool("DEAD"));
    EXPECT_TRUE(animator.GetBool("HASLOOT"));
    EXPECT_FALSE(monster->Object().FindDescendant("badge")->IsActive());
}

TEST_F(Monsters, TakeASkillIndexPastTheListForNoSkill) {
    auto [server, monster] = SpawnCreature<Monster>("Monster", "<IonosElite/>");
    Cast(*server, 7, 2);
    Sync();
    EXPECT_EQ(monster->animator->GetInteger("SKILL_ID"), 7);
    EXPECT_NEAR(monster->animator->GetFloat("CAST_TIME"), 2, 0.05);

    // The list holds one skill, at index 0, so index 1 lies past its end and the animator gets -1.
    server->m_CurrentSkill = 1;
    Sync();
    EXPECT_EQ(monster->animator->GetInteger("SKILL_ID"), -1);

    // The index stays at 1. The added skill makes it valid, and the animator picks up id 8 from
    // the list change alone.
    server->m_Skills.Add({.m_Id = 8});
    Sync();
    EXPECT_EQ(monster->animator->GetInteger("SKILL_ID"), 8);
}

TEST_F(Monsters, ShrinkARoundThatIsSwitchedOffAndRestoreIt) {
    const Ref<Monster> monster = SpawnCreature<Monster>("Monster").m_Client;
    const Ref<SceneObject> round = Spawn(R"(<object><EdgeCollider2D points="1 0, 4 0, 4 4"/><Waypoints/></object>)");
    monster->SetWaypoints(round->GetComponent<Waypoints>());

    round->SetActive(false);
    EXPECT_FALSE(monster->GetWaypoints());
    // While the round is off, the monster falls back to a route of one point, its own position. It
    // keeps hold of the round, whose three points return on reactivation.
    EXPECT_EQ(monster->WaypointForSwitching()->m_Points, std::vector{monster->Position()});
    round->SetActive(true);
    EXPECT_EQ(monster->WaypointForSwitching()->m_Points.size(), 3u);
}

TEST_F(Monsters, SpeakToAFriendWhoWalksBy) {
    const Ref<Player> hero = SpawnHero([](Player& player) { player.Object().SetPosition(Vec2(20, 0)); }).m_Client;
    const auto area =
        R"(<object><CircleCollider2D isTrigger="true"/><TriggerGossipArea m_MonsterLinked="#root"/></object>)";
    // This monster has the same gossip area but another faction, and must add no commands to the
    // ones expected below.
    SpawnCreature<Monster>(R"(Monster m_Faction="4")", area);
    const Ref<Monster> speaker = SpawnCreature<Monster>(R"(Monster m_Id="1" m_Faction="2")", area).m_Client;
    RunFrames(3);
    EXPECT_TRUE(TakeCommands().empty());

    hero->m_Agent->Warp({0, 0});
    RunFrames(3);
    const std::string id = fmt::format(" {:02x}", speaker->NetId());
    // The order matters: the target is set before the speech is requested.
    EXPECT_EQ(TakeCommands(), (std::vector{"CmdSetTarget" + id, "CmdSpeakToNPC" + id}));
}

}  // namespace
}  // namespace ebrin
