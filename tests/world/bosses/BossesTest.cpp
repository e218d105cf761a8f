/*
 * Checks the boss scripts in two roles. The Bosses tests use a server and client pair and look at
 * what the client shows: flashes, animation values and stars. The ServedBosses tests run the
 * scripts as a server, where casts create real roots and projectiles. Both get the two templates
 * that attacks spawn from WithBossTemplates, and Cast sets the spell and the seconds left.
 */
#include "engine/scene/Find.h"
#include "tests/support/CreatureTest.h"
#include "tests/support/TestLog.h"
#include "world/bosses/BlackChickenElite.h"
#include "world/bosses/PupuceScript.h"
#include "world/bosses/TetrayacElite.h"
#include "world/effects/Projectile.h"
#include "world/objects/AreaTriggerContact.h"
#include "world/quests/scripts/MonsterWave.h"

namespace ebrin {
namespace {

constexpr auto kShrub = R"(<ShrubElite m_PrefabRoot="roots"/>)";
constexpr auto kTetrayac = R"(<TetrayacElite m_TraumaAnim="#stars"/><object id="stars" active="false"/>)";
// The ring has two children, at (1, 0) and (0, -0.5). Their places decide how many bullets are
// fired and in which direction.
constexpr auto kPsyManji = R"(
    <PsyManjiElite m_ProjectileAnim="#ring" m_Projectile="bullet"/>
    <object id="ring" active="false"><object position="1 0"/><object position="0 -0.5"/></object>)";

// Adds the attack templates to either fixture, so both roles use the same ones. The base depends
// on the template parameter, hence this-> before m_Content: without it the name would not be
// looked up in the base.
template <class Base>
class WithBossTemplates : public Base {
protected:
    WithBossTemplates() {
        this->m_Content->m_Files["roots.xml"] =
            R"(<object><NetworkIdentity/><AreaTriggerContact m_Id="200"/></object>)";
        this->m_Content->m_Files["bullet.xml"] = "<object><NetworkIdentity/><Projectile/></object>";
    }
};

using Bosses = WithBossTemplates<CreatureTest>;
using ServedBosses = WithBossTemplates<ServerRoleTest>;

std::size_t RootCount() {
    // Among the templates here only the root has this component, so counting it counts roots.
    return FindAll<AreaTriggerContact>().size();
}

TEST_F(Bosses, EachEliteFlashesInItsOwnWindowOfItsOwnSpell) {
    struct Case {
        const char* m_Script;
        std::uint32_t m_Spell;
        double m_Above;
    };
    const auto flashes = [&](const char* script, std::uint32_t spell, double secondsLeft) {
        auto [server, boss] = SpawnCreature<Monster>("Monster", script);
        // One frame is added because Sync runs one, so the boss is looked at with secondsLeft
        // remaining.
        Cast(*server, spell, secondsLeft + kFrame);
        Sync();
        return boss->SpriteEntity()->MaskAmount() > 0;
    };
    for (const auto& [script, spell, above] : {Case{"<BlackChickenElite/>", 222, 0.4},
                                               {"<IonosElite/>", 217, 0},
                                               {"<VolterElite/>", 217, 0},
                                               {"<DandelionElite/>", 218, 0.3},
                                               {"<ScrealacElite/>", 219, 0.3},
                                               {kPsyManji, 220, 0.4},
                                               {kTetrayac, 221, 0.4},
                                               {kShrub, 216, 0.5}}) {
        SCOPED_TRACE(script);
        // Probes 0.03 s to each side of the limit. For spell 222 with limit 0.4, a flash is due at
        // 0.43 s left and none at 0.37 s. The next spell number must give none, even well inside
        // the window.
        EXPECT_TRUE(flashes(script, spell, above + 0.03));
        EXPECT_FALSE(flashes(script, spell, above - 0.03));
        EXPECT_FALSE(flashes(script, spell + 1, 1));
        // Only the shrub's window also has an upper end below 3.6 s. Comparing the pointers is
        // enough, as the script comes unchanged from kShrub.
        EXPECT_EQ(flashes(script, spell, 3.6), script != kShrub);
    }
    RunFor(4);
    EXPECT_EQ(RootCount() + FindAll<Projectile>().size(), 0u) << "only a server attacks";
}

TEST_F(Bosses, TakeASkillIndexPastTheListForNoCast) {
    for (const auto& [script, spell] : {std::pair{"<IonosElite/>", 217u}, {kPsyManji, 220u}, {kShrub, 216u}}) {
        SCOPED_TRACE(script);
        auto [server, boss] = SpawnCreature<Monster>("Monster", script);
        Cast(*server, spell, 1);
        // Index 1 lies past the cast's list, so the scripts must treat it as no cast instead of
        // reading beyond the end.
        server->m_CurrentSkill = 1;
        Sync();
        RunFor(0.2);
        EXPECT_EQ(boss->SpriteEntity()->MaskAmount(), 0);
        const Ref<SceneObject> ring = boss->Object().FindDescendant("ring");
        // Only one of the three scripts has a ring, so the pointer is tested before it is used.
        EXPECT_FALSE(ring && ring->IsActive());
    }
}

TEST_F(Bosses, ATelegraphIsSeenInEveryFrameOfItsWindowAndThenDiesDown) {
    auto [server, boss] = SpawnCreature<Monster>("Monster", "<IonosElite/>");
    // A hundred frames of 0.02 s take 2 s, so 0.01 s is still left in the last one and the flash
    // must not have gone yet.
    Cast(*server, 217, 2.01);
    for (int frame = 0; frame < 100; ++frame) {
        Sync();
        ASSERT_GT(boss->SpriteEntity()->MaskAmount(), 0) << frame;
    }
    RunFor(1);
    EXPECT_EQ(boss->SpriteEntity()->MaskAmount(), 0);
}

TEST_F(Bosses, ShowWhatTheirServerTellsThem) {
    auto [server, boss] =
        SpawnCreature<Monster>("Monster", std::string("<BlackChickenElite/><PupuceScript/><Cabrouille/>") + kTetrayac);
    RunFrames();
    EXPECT_EQ(boss->animator->GetInteger("PHASE"), 0);

    // These values are set on the server's components alone; the client's boss is what gets
    // checked.
    server->Object().GetComponent<BlackChickenElite>()->isRolling = true;
    server->Object().GetComponent<PupuceScript>()->m_Step = 3;
    server->Object().GetComponent<TetrayacElite>()->RpcTargetTraumaAnim();
    Cast(*server, 199, 5);
    Sync();
    RunFor(1.4);
    EXPECT_TRUE(boss->animator->GetBool("Roll"));
    EXPECT_EQ(boss->animator->GetInteger("PHASE"), 3);
    // The thunder spell is being cast, yet the flag stays false on the client: it is the server's
    // to set.
    EXPECT_FALSE(boss->m_Insensible);
    EXPECT_TRUE(boss->Object().FindDescendant("stars")->IsActive());
    // Moves from 1.4 s to 1.6 s after the call, and the stars must go out in between.
    RunFor(0.2);
    EXPECT_FALSE(boss->Object().FindDescendant("stars")->IsActive());
}

TEST_F(Bosses, ABossScriptNeedsAMonster) {
    TestLog::Allow("must be implemented on a Monster");
    // The object has no Monster. Several frames are run so that an error repeated each frame would
    // raise the count above 1.
    Spawn("<object><GolemMain/></object>");
    RunFrames(3);
    EXPECT_EQ(TestLog::Count("must be implemented on a Monster"), 1);
}

TEST_F(ServedBosses, CabrouilleIsInsensibleExactlyWhileItCallsTheThunder) {
    const auto boss = Serve<Monster>(Creature("Monster", "<Cabrouille/>"));
    Cast(*boss, 198, 1);
    RunFrames();
    EXPECT_FALSE(boss->m_Insensible);
    Cast(*boss, 199, 1);
    RunFor(0.9);
    EXPECT_TRUE(boss->m_Insensible);
    RunFor(0.2);
    EXPECT_FALSE(boss->m_Insensible);
}

TEST_F(ServedBosses, PsyManjiFiresItsRingThroughItselfOnceACast) {
    const auto boss = Serve<Monster>(Creature("Monster", kPsyManji));
    const Ref<SceneObject> ring = boss->Object().FindDescendant("ring");
    Cast(*boss, 220, 2);
    RunFor(1);
    EXPECT_TRUE(ring->IsActive());
    // Breaks the cast off halfway. The ring must go dark and no bullet may appear, even after the
    // time when the cast would have ended.
    boss->m_CurrentSkill = Entity::kNoSkill;
    RunFor(2);
    EXPECT_FALSE(ring->IsActive() || FindFirst<Projectile>());

    Cast(*boss, 220, 2);
    RunFor(3);
    const auto bullets = FindAll<Projectile>();
    ASSERT_EQ(bullets.size(), 2u);
    // A bullet flies from its ring child through the boss and out the other side: the child at (1,
    // 0) sends its bullet to negative x, and the one at (0, -0.5) to positive y. The first is
    // stopped early by the edge of the ground.
    EXPECT_NEAR(glm::distance(bullets[0]->_positionTarget, Vec2(-50, 0)), 0, 1) << "the edge of the ground";
    EXPECT_NEAR(glm::distance(bullets[1]->_positionTarget, Vec2(0, 30)), 0, 0.01);
    EXPECT_EQ(bullets[0]->m_Speed, 12);
    EXPECT_TRUE(bullets[0]->IsServer());
}

TEST_F(ServedBosses, RootsGrowTowardsALivingPlayerAsFarAsTheGroundGoes) {
    const auto boss = Serve<Monster>(Creature("Monster", kShrub), {46.2f, 0});
    // The dead player stands to the left and the living one to the right, so roots growing to the
    // right show who was chosen.
    ServePlayer({40, 0})->m_Health = 0;
    ServePlayer({48, 0});
    Cast(*boss, 216, 1);
    RunFor(2);
    EXPECT_EQ(RootCount(), 2u);
    RunFor(5.3);
    const auto roots = FindAll<AreaTriggerContact>();
    ASSERT_EQ(roots.size(), 3u);
    // The third root stands 3 units from the shrub, at 46.2 + 3 = 49.2. None follows it, as the
    // ground ends near 50. Its vector (0, 1) is at right angles to the direction of growth.
    EXPECT_NEAR(glm::distance(roots[2]->Position(), Vec2(49.2f, 0)), 0, 0.01);
    EXPECT_NEAR(glm::distance(roots[2]->m_DataVector1, Vec2(0, 1)), 0, 0.01);
    EXPECT_EQ(roots[2]->m_Data, 3);
    RunFor(0.4);
    EXPECT_EQ(RootCount(), 0u);
}

TEST_F(ServedBosses, NoRootOutlivesItsSeriesOrItsShrub) {
    const auto boss = Serve<Monster>(Creature("Monster", kShrub));
    // The series runs out, the shrub dies, or the shrub is destroyed. Destruction must stay last,
    // because the loop uses the boss again after the others; the health is set back to 1 for the
    // same reason.
    const std::function<void()> endings[] = {[&] { RunFor(5.7); }, [&] { boss->m_Health = 0; },
                                             [&] { Network::Destroy(boss->Object()); }};
    for (const auto& end : endings) {
        boss->m_Health = 1;
        Cast(*boss, 216, 1);
        RunFor(2);
        EXPECT_EQ(RootCount(), 2u);
        end();
        RunFrames(2);
        // Keeps looking for nine more seconds, so a series that went on growing roots after its
        // end would be caught.
        for (int second = 0; second < 9; ++second, RunFor(1)) EXPECT_EQ(RootCount(), 0u);
    }
}

TEST_F(ServedBosses, ClearingAWaveSparesAlliesUnlessToldOtherwise) {
    const auto foe = Serve<Monster>(Creature(R"(Monster m_Faction="4")"));
    const auto ally = Serve<Monster>(Creature(R"(Monster m_Faction="2")"));
    // The null entry stands for a monster that is already gone, which clearing has to step over.
    MonsterWaves wave{.m_SpawnedMonsters = {foe, ally, nullptr}};
    wave.ClearSpawnedMonsters(false);
    RunFrames();
    EXPECT_TRUE(!foe && ally);
    wave.ClearSpawnedMonsters(true);
    RunFrames();
    EXPECT_FALSE(ally);
    EXPECT_EQ(wave.GetSpawnedMonsters().size(), 1u);
}

}  // namespace
}  // namespace ebrin
