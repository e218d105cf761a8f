/*
 * Follows skill effects through their life, first as a client shows them and then as a server ends
 * them. The client tests give an effect its caster and target and check where it sits or flies and
 * which way its animator faces. On the client, losing the target ends a hit animation but not a
 * networked effect. The served tests check the removals that belong to the server: by time, by the
 * target's death and by the loss of the caster.
 */
#include "tests/support/CreatureTest.h"
#include "world/effects/OneTimeTargetSkillEffect.h"
#include "world/effects/OneTimeTargetSkillEffectAnimation.h"
#include "world/effects/Projectile.h"

namespace ebrin {
namespace {

using SkillEffects = CreatureTest;
using ServedSkillEffects = ServerRoleTest;

constexpr auto kProjectile = R"(
    <object><NetworkIdentity/><Projectile m_Speed="10" m_Animator="." m_WithDirection="true"/><Animator controller="any"/></object>)";

TEST_F(SkillEffects, AProjectileFliesAtItsTargetThenAtItsPointAndStopsWithoutItsCaster) {
    const auto caster = SpawnHero();
    const auto victim =
        SpawnCreature<Monster>("Monster", "", [](Monster& m) { m.Object().SetPosition(Vec2(0, 1.5f)); });
    // The callback sets caster, target and fallback point before the projectile appears, so its
    // animator has the right direction from the start.
    const Ref<Projectile> shot = SpawnObject<Projectile>(MakeTemplate(kProjectile), [&](Projectile& projectile) {
                                     projectile._caster = caster.m_Server;
                                     projectile._target = victim.m_Server;
                                     projectile._positionTarget = {30, 2};
                                 }).m_Client;
    EXPECT_EQ(shot->m_Animator->GetFloat("DirectionX"), 0);
    EXPECT_EQ(shot->m_Animator->GetFloat("DirectionY"), 1);
    RunFrames(4);
    EXPECT_NEAR(shot->Object().Position().y, 1, 1e-3);
    RunFor(1);
    // The shot aims 0.5 above the victim's position, (0, 1.5) becoming (0, 2), and waits there.
    EXPECT_NEAR(glm::distance(shot->Object().Position2D(), Vec2(0, 2)), 0, 1e-3);

    // With the victim gone it heads for (30, 2). Half a second at speed 10 covers 5 units; then
    // the caster goes too, and the following second must add nothing.
    Unspawn(victim.m_Server);
    RunFor(0.5);
    Unspawn(caster.m_Server);
    RunFor(1);
    EXPECT_NEAR(shot->Object().Position().x, 5, 0.45);
}

TEST_F(SkillEffects, AnEffectSitsOnItsTargetFacingItsCaster) {
    const Ref<Monster> caster = SpawnCreature<Monster>("Monster").m_Client;
    const auto victim = SpawnCreature<Monster>("Monster", "", [](Monster& m) { m.Object().SetPosition(Vec2(3, 0)); });
    const auto effect =
        SpawnObject<OneTimeTargetSkillEffect>(MakeTemplate(R"(<object><NetworkIdentity/><Animator controller="any"/>
                                              <OneTimeTargetSkillEffect m_Animator="." m_WithDirection="true"/></object>)"),
                                              [&](OneTimeTargetSkillEffect& e) {
                                                  e._target = victim.m_Server;
                                                  e._caster = caster;
                                              })
            .m_Client;
    const Animator& animator = *effect->m_Animator;
    RunFrames();
    EXPECT_NEAR(glm::distance(effect->Object().Position2D(), Vec2(3, 0.5f)), 0, 1e-3);
    // The direction is the caster's position minus the target's, (0, 0) - (3, 0), and is not
    // scaled to length one.
    EXPECT_EQ(Vec2(animator.GetFloat("DirectionX"), animator.GetFloat("DirectionY")), Vec2(-3, 0));

    // Caster and target now share a spot, so their difference gives no direction and the caster's
    // facing is used.
    caster->m_Agent->Warp({3, 0}, {0, 1});
    RunFrames();
    EXPECT_EQ(Vec2(animator.GetFloat("DirectionX"), animator.GetFloat("DirectionY")), Vec2(0, 1))
        << "its caster's facing";

    Unspawn(victim.m_Server);
    RunFrames(2);
    EXPECT_TRUE(effect) << "only a server removes it";
}

TEST_F(SkillEffects, AHitAnimationKeepsItsTargetsFirstFacingAndEndsWithIt) {
    const Ref<Monster> victim = SpawnCreature<Monster>("Monster").m_Client;
    const auto hit = Spawn(R"(<object><OneTimeTargetSkillEffectAnimation m_Animator="." m_WithDirection="true"/>
                              <Animator controller="any"/></object>)")
                         ->GetComponent<OneTimeTargetSkillEffectAnimation>();
    hit->m_Target = victim;
    // The first frame fixes the direction from the victim's downward facing. The warp below moves
    // the animation along, but its direction stays.
    RunFrames();
    victim->m_Agent->Warp({3, 0}, {1, 0});
    RunFrames(2);
    EXPECT_NEAR(glm::distance(hit->Object().Position2D(), Vec2(3, 0.5f)), 0, 1e-3);
    EXPECT_EQ(hit->m_Animator->GetFloat("DirectionY"), -1);

    victim->m_Health = 0;
    RunFrames();
    EXPECT_FALSE(hit);
}

TEST_F(SkillEffects, ArrowsRainFiveASecondInsideTheDisc) {
    // The visual names its arrow without the extension, and the file must exist before the rain
    // starts.
    m_Content->m_Files["arrow.xml"] = "<object/>";
    const auto rain = Spawn(R"(<object position="20 0"><RainOfArrawsVisual m_ArrawAnimation="arrow"/></object>)");
    RunFor(1.9);
    // One arrow every 0.2 seconds, the first at once, makes ten by 1.8 seconds. Stopping at 1.9
    // keeps clear of the eleventh.
    EXPECT_EQ(rain->ChildCount(), 10);
    // The disc has a radius of 5; the extra 0.001 allows for rounding.
    for (const auto& arrow : rain->Children()) EXPECT_LE(glm::distance(arrow->Position2D(), Vec2(20, 0)), 5.001);
}

TEST_F(ServedSkillEffects, EndWithTheirTimeTheirTargetOrTheirCaster) {
    const auto effectOn = [&](const Ref<Player>& victim) {
        const auto effect = Serve<SkillEffect>("<object><NetworkIdentity/><OneTimeTargetSkillEffect/></object>");
        effect->_target = victim;
        return effect;
    };
    const Ref<Player> survivor = ServePlayer(), victim = ServePlayer();
    // Two equal effects on different players separate the causes: one is left to run out its time,
    // the other loses its target early.
    const auto lasting = effectOn(survivor), cut = effectOn(victim);
    const auto shot = Serve<Projectile>(kProjectile);
    shot->_caster = victim;
    RunFor(0.5);
    EXPECT_TRUE(lasting && cut && shot);

    // At zero health the victim ends the effect placed on it, but the shot it cast flies on until
    // its object is destroyed.
    victim->m_Health = 0;
    RunFor(0.4);
    EXPECT_TRUE(lasting && !cut && shot);
    Network::Destroy(victim->Object());
    // By now 1.1 seconds have passed. The lasting effect was still there at 0.9, so its own time
    // ran out in between.
    RunFor(0.2);
    EXPECT_FALSE(lasting || shot);
}

}  // namespace
}  // namespace ebrin
