/*
 * Drives the client's player with keys, a joystick direction and direct calls, then checks its
 * velocity, its answers and the commands it sends. Requests flow from client to server, while
 * state flows back when a test edits the server's end and calls Deliver(). Spell visuals, the
 * skill tree, the joystick direction and the platform are shared settings outside the player, so a
 * test puts them in place before the step that reads them.
 */
#include "engine/platform/Device.h"
#include "foundation/catalogues/ScriptableSkillsTree.h"
#include "foundation/controls/Controls.h"
#include "tests/support/WalkingTest.h"
#include "world/navigation/NavMeshAgent2D.h"
#include "world/spells/SpellVisual.h"

namespace ebrin {
namespace {

class PlayerControl : public WalkingTest {
protected:
    /// Without the reports of place and facing.
    std::vector<std::string> TakeRequests() {
        // Taking the commands also empties the record, so each check sees just what was sent since
        // the previous one.
        std::vector<std::string> commands = TakeCommands();
        std::erase_if(commands,
                      [](const std::string& c) { return c.starts_with("CmdMoved") || c.starts_with("CmdDirection"); });
        return commands;
    }
};

using Requests = std::vector<std::string>;

TEST_F(PlayerControl, KeysAndJoystickAddUpToOneSpeedAndACastHoldsThePlayerAtFirst) {
    AddSpell(1, [](SpellVisual& spell) { spell.m_CastTime = 2000; });
    // A cast of 2000 ms that ends at 102 began at 100; the times below are measured against that.
    auto [server, hero] = SpawnHero([](Player& player) { player.m_Skills.Add({.m_Id = 1, .m_CastTimeEnd = 102}); });
    Controls::m_JoystickDirection = {1, 0};
    Send(InputEvent::KeyDown(KeyCode::D));
    RunFrames(2);
    // Key and joystick both point right, yet the sum is held to a speed of 3 rather than doubled.
    EXPECT_EQ(hero->m_Agent->velocity(), Vec2(3, 0));

    server->m_State = EntityState::Casting;
    // An index into m_Skills, not a spell id: entry 0 is the spell with id 1.
    server->m_CurrentSkill = 0;
    Deliver();
    // Key and joystick stay pressed throughout. The player is held 0.3 s into the cast, free at
    // 0.45 s, and held again at the exact end of the cast.
    for (const auto& [time, moves] : {std::pair{100.3, false}, {100.45, true}, {102.0, false}}) {
        SetNetworkTime(time);
        RunFrames(2);
        EXPECT_EQ(hero->m_Agent->velocity() != Vec2(), moves) << time;
    }
}

TEST_F(PlayerControl, KeysTargetCancelAndOnWindowsSprint) {
    auto [server, hero] = SpawnHero();
    SpawnDummy({2, 0});
    Send(InputEvent::KeyDown(KeyCode::Tab));
    Send(InputEvent::KeyDown(KeyCode::Escape));
    EXPECT_EQ(TakeRequests(), (Requests{"CmdSetTarget 02", "CmdCancelAction"}));

    Device::SetPlatform(DevicePlatform::WindowsPlayer);
    // Shift is up here, and that alone asks for a sprint on Windows; pressing it later asks to
    // stop. The server's Sprinting state has to arrive in between, so that there is a sprint to
    // end.
    RunFrames();
    server->m_SpeedState = eSpeedState::Sprinting;
    Deliver();
    RunFrames();
    Send(InputEvent::KeyDown(KeyCode::LeftShift));
    EXPECT_EQ(TakeRequests(), (Requests{"CmdSprint", "CmdUnSprint"}));

    server->m_State = EntityState::Dead;
    Deliver();
    RunFrames();
    // Shift is still down, but a dead player sends nothing.
    EXPECT_EQ(TakeRequests(), Requests{});
}

TEST_F(PlayerControl, ASkillIsPredictedAndSentOnlyWhenItIsLearnedAndKnown) {
    AddSpell(1, [](SpellVisual& spell) { spell.m_CastTime = 500; });
    AddSpell(2);
    const Ref<Player> hero = SpawnHero([](Player& player) {
                                 player.m_Skills.Add({.m_Id = 77});
                                 player.m_Skills.Add({.m_Id = 1});
                             }).m_Client;
    SetNetworkTime(100);
    // No skill has the id -1, 2 has a visual but is not learned, and 77 is learned but has no
    // visual.
    for (const int id : {-1, 2, 77}) hero->UseSkill(id, {1, 0});
    EXPECT_EQ(TakeRequests(), Requests{});
    EXPECT_EQ(Player::m_CurrentSkillLocalPlayer, -1);

    hero->UseSkill(1, {1, 0});
    // 02 is the id 1 in zigzag form, followed by the direction as two little-endian floats, 1 and
    // 0.
    EXPECT_EQ(TakeRequests(), Requests{"CmdUseSkill 020000803f00000000"});
    // The prediction is 100 plus the cast time of 500 ms. It is kept apart from the synced
    // m_Skills, whose entry stays at 0 until the server changes it.
    EXPECT_DOUBLE_EQ(Player::m_CurrentSkillsLocalPlayer.at(Player::m_CurrentSkillLocalPlayer).m_CastTimeEnd, 100.5);
    EXPECT_EQ(hero->m_Skills[1].m_CastTimeEnd, 0);
    SetNetworkTime(100.75);
    EXPECT_FLOAT_EQ(hero->CooldownPctRemainaingForSpell(1), 0.5f);
}

TEST_F(PlayerControl, TheTreeOpensGradeByGradeAndMayBeMissing) {
    using enum eSpecType;
    const Ref<Player> hero = SpawnHero([](Player& player) {
                                 for (const std::uint32_t id : {1, 2, 99})
                                     player.m_Skills.Add({.m_Id = id, .m_Rank = 1});
                                 player.m_Level = 10;
                                 player.TalentPoint() = 3;
                             }).m_Client;
    // No tree is loaded yet: the queries must answer without one, and grade 1 is open anyway.
    EXPECT_EQ(hero->GetMaxCategorySpellOnSpellTree(), None);
    EXPECT_TRUE(hero->CanLeanSpell(Bow, 1));

    for (const std::uint32_t id : {1, 2, 3}) AddSpell(id);
    ScriptableSkillsTree::m_Cache = std::make_shared<ScriptableSkillsTree>();
    // Each slot pairs a spell id with a rank. Spell 3 is not learned and 99 has no visual, so
    // Sword leads with rank 2 and Bow follows with rank 0.
    ScriptableSkillsTree::m_Cache->m_SkillTree = {{Orb, {{3, 1}}}, {Sword, {{1, 2}, {99, 7}}}, {Bow, {{2, 0}}}};
    EXPECT_EQ(hero->GetMaxRankSpellOnSpellTree(), 2) << "a slot without its spell does not count";
    EXPECT_EQ(hero->GetSpecFlag(), Sword | Bow);
    EXPECT_TRUE(hero->CanLeanSpell(Sword, 3));
    EXPECT_TRUE(hero->CanLeanSpell(Bow, 2));
    // The points are the same as for Sword, but grade 3 stays shut in the category that does not
    // lead.
    EXPECT_FALSE(hero->CanLeanSpell(Bow, 3));
    // Level 10 with 3 points left means 10 - 1 - 3 = 6 spent; at level 9 it is 5, one too few.
    hero->m_Level = 9;
    EXPECT_FALSE(hero->CanLeanSpell(Sword, 3)) << "it takes six spent points";
}

}  // namespace
}  // namespace ebrin
