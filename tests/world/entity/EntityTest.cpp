/*
 * Pins down what an entity shows and allows on the client: auras, tint, casting, facing,
 * targeting, loot sparkle, hit effects and line of sight. A test usually changes the server twin
 * through a synced field, a list or an Rpc, calls Deliver to pass it on, and checks the client
 * twin, running frames where the result is drawn or updated over time. Spells are looked up in a
 * table shared through SpellVisual, so a test registers its spells before the entity that uses
 * them needs them.
 */
#include "engine/render/world/SpriteRenderer.h"
#include "tests/support/PlayerTest.h"
#include "tests/support/TestLog.h"
#include "world/WorldNotices.h"
#include "world/effects/OneTimeTargetSkillEffectAnimation.h"
#include "world/entity/EntityLoot.h"
#include "world/navigation/NavMeshAgent2D.h"
#include "world/scene/LineOfSight.h"
#include "world/spells/AuraVisual.h"
#include "world/spells/SpellVisual.h"

namespace ebrin {
namespace {

class EntityTest : public PlayerTest {
protected:
    static Aura MakeAura(std::uint16_t spellId, eAuraType type, int amount = 0, std::uint32_t caster = 0) {
        return {.m_SpellId = spellId,
                .m_AuraType = static_cast<std::uint8_t>(type),
                .m_AuraInfo = AuraModifier{amount},
                .m_CasterNetID = caster};
    }

    // The spell and its single effect share the id. An aura made by MakeAura leaves its effect
    // index at the default and finds that effect; a higher index finds nothing to show.
    void AddTintingSpell(std::uint32_t id, const std::string& color) {
        const auto spell = std::make_shared<SpellVisual>();
        spell->m_Id = id;
        const Ref<SceneObject> visual = MakeTemplate("<object><AuraVisual m_ColorFilter='" + color + "'/></object>");
        spell->m_Effects.push_back({.m_VisualGameObjects = {visual}, .m_Id = id});
        SpellVisual::AddSpellVisualToSpell(spell);
    }
};

TEST_F(EntityTest, IsListedAndCastsAShadowWhileItLives) {
    auto [server, dummy] = SpawnDummy();
    RunFrames();
    EXPECT_EQ(Entity::m_OnlineEntities, std::vector<Ref<Entity>>{dummy});

    // Health goes to zero and back, so the shadow has to return as well as vanish. The last value,
    // 25, is what gives the quarter checked after the loop.
    for (const std::uint32_t health : {0, 25}) {
        server->m_Health = health;
        Deliver();
        RunFrames();
        EXPECT_EQ(dummy->m_Shadow->IsEnabled(), health != 0);
    }
    EXPECT_FLOAT_EQ(dummy->HealthPercent(), 0.25f);

    Unspawn(server);
    RunFrames();
    EXPECT_TRUE(Entity::m_OnlineEntities.empty());
}

TEST_F(EntityTest, AurasOfTheFirstStateCountLikeLaterOnes) {
    const Aura stun = MakeAura(5, eAuraType::AuraStun, 10, 77);
    const Aura secondStun = MakeAura(6, eAuraType::AuraStun, 20, 1);
    // The first stun is part of the spawn state and the second is a later list change. Both must
    // be counted the same way.
    auto [server, dummy] = SpawnDummy({}, [&](Dummy& state) { state.m_AuraList.Add(stun); });
    EXPECT_FALSE(dummy->CanCast());

    server->m_AuraList.Add(secondStun);
    Deliver();
    EXPECT_EQ(dummy->GetAuraType(eAuraType::AuraStun).size(), 2u);
    // Multipliers compound, 1.1 * 1.2 = 1.32, whereas the plain modifiers below add up, 10 + 20 =
    // 30.
    EXPECT_FLOAT_EQ(dummy->GetTotalAuraMultiplier(eAuraType::AuraStun), 1.32f);
    EXPECT_EQ(dummy->GetTotalAuraModifier(eAuraType::AuraStun), 30);
    // The second stun names caster 1, which is the dummy's own net id; the first names 77, so
    // asking for the dummy as its caster fails.
    EXPECT_TRUE(dummy->HasAura(6, dummy));
    EXPECT_FALSE(dummy->HasAura(5, dummy));

    server->m_AuraList.Remove(stun);
    Deliver();
    EXPECT_FALSE(dummy->HasAura(5));
    // One stun is gone but the other still holds, so casting comes back only after both are
    // removed.
    EXPECT_FALSE(dummy->CanCast());

    server->m_AuraList.Remove(secondStun);
    Deliver();
    EXPECT_TRUE(dummy->CanCast());
}

TEST_F(EntityTest, OnlyRemovingAnAuraByValueEndsIt) {
    auto [server, dummy] = SpawnDummy({}, [](Dummy& state) { state.m_AuraList.Add(MakeAura(5, eAuraType::AuraRoot)); });
    // Clear empties the list without naming the auras it drops. The client ends an aura when told
    // of that value's removal, so this one still counts.
    server->m_AuraList.Clear();
    Deliver();
    EXPECT_TRUE(dummy->HasAuraType(eAuraType::AuraRoot));
}

TEST_F(EntityTest, TheLatestAuraTintsIt) {
    AddTintingSpell(1, "#ff0000");
    AddTintingSpell(2, "#0000ff");
    const Aura red = MakeAura(1, eAuraType::AuraDummy);
    const Aura blue = MakeAura(2, eAuraType::AuraDummy);
    auto [server, dummy] = SpawnDummy({}, [&](Dummy& state) { state.m_AuraList.Add(red); });
    // The change has to be delivered first and then given a frame, in which the sprite takes its
    // colour.
    const auto tint = [&, dummy = dummy] {
        Deliver();
        RunFrames();
        return dummy->SpriteEntity()->GetColor();
    };

    server->m_AuraList.Add(blue);
    // This aura is newer than the blue one, but its spell has no effect at index 9, so it brings
    // no visual and blue remains the latest tint.
    server->m_AuraList.Add({.m_SpellId = 1, .m_EffectIndex = 9});
    EXPECT_EQ(tint(), (Color{0, 0, 1}));
    server->m_AuraList.Remove(blue);
    EXPECT_EQ(tint(), (Color{1, 0, 0}));
    // The aura with index 9 is still in the list and has the same spell id as red, yet it neither
    // keeps the tint nor leaves a visual behind.
    server->m_AuraList.Remove(red);
    EXPECT_EQ(tint(), Color::White());
    EXPECT_FALSE(dummy->Object().GetComponentInChildren<AuraVisual>());
}

TEST_F(EntityTest, AHitShowsOnTopOfItsBody) {
    const auto spell = std::make_shared<SpellVisual>();
    spell->m_Effects = {{.m_Id = 1}, {MakeTemplate("<object><OneTimeTargetSkillEffectAnimation/></object>")}};
    spell->m_Effects[1].m_Id = 2;
    SpellVisual::AddSpellVisualToSpell(spell);

    auto [server, dummy] = SpawnDummy({4, 1});
    // Effect 1 has no visual, effect 2 has one and effect 3 does not exist, so three calls yield a
    // single hit.
    for (const std::uint32_t effectId : {1, 2, 3}) server->RpcPlayAnimations({0, 5}, 0, effectId);
    Deliver();
    const auto hits = dummy->Object().GetComponentsInChildren<OneTimeTargetSkillEffectAnimation>();
    ASSERT_EQ(hits.size(), 1u);
    // The hit sits 0.3 above the dummy's position of (4, 1).
    EXPECT_LT(glm::distance(hits[0]->Object().Position2D(), Vec2(4, 1.3f)), 1e-4f);
    // The direction (0, 5) was sent and arrives with length one.
    EXPECT_EQ(hits[0]->m_Direction, Vec2(0, 1));
    EXPECT_EQ(hits[0]->m_Target, dummy);
}

TEST_F(EntityTest, EachHindranceStopsCastingOrMovingOrBoth) {
    const auto spell = std::make_shared<SpellVisual>();
    spell->m_Id = 4;
    spell->m_ManaCost = 50;
    SpellVisual::AddSpellVisualToSpell(spell);

    // Builds a set-up step that puts one aura of the given type on the dummy.
    const auto under = [](eAuraType type) { return [=](Dummy& state) { state.m_AuraList.Add(MakeAura(9, type)); }; };
    // The two flags are whether the skill at index 0 may be cast and whether the dummy may move.
    // The mana case is one point short of the cost of 50.
    const std::tuple<const char*, SetUpState<Dummy>, bool, bool> cases[] = {
        {"harmless aura", under(eAuraType::AuraHoT), true, true},
        {"silenced", under(eAuraType::AuraSilence), false, true},
        {"rooted", under(eAuraType::AuraRoot), true, false},
        {"stunned", under(eAuraType::AuraStun), false, false},
        {"dead", [](Dummy& state) { state.m_Health = 0; }, false, false},
        {"short of mana", [](Dummy& state) { state.m_Mana = 49; }, false, true},
        {"cooling down", [](Dummy& state) { state.m_Skills.Add({.m_Id = 4, .m_CooldownEnd = 1e6}); }, false, true},
        {"unknown spell", [](Dummy& state) { state.m_Skills.Add({.m_Id = 5}); }, false, true},
    };
    for (const auto& [name, hinder, casts, moves] : cases) {
        // The case's own set-up runs before the common skill is added. A case that adds a skill
        // therefore fills index 0, the one being checked, and pushes the castable one to index 1.
        const Ref<Entity> dummy = SpawnDummy({}, [&, &hinder = hinder](Dummy& state) {
                                      hinder(state);
                                      state.m_Skills.Add({.m_Id = 4});
                                  }).m_Client;
        dummy->m_Agent = dummy->Object().AddComponent<NavMeshAgent2D>();
        EXPECT_EQ(dummy->CastCheckSelf(0), casts) << name;
        EXPECT_EQ(dummy->CanMove(), moves) << name;

        // No time passes before the next check, so a global cooldown of one millisecond is enough
        // to refuse every case. Index -1 is refused along with it.
        dummy->m_GlobalCooldownEnd = Network::Time() + 0.001;
        EXPECT_FALSE(dummy->CastCheckSelf(0) || dummy->CastCheckSelf(-1)) << name;
    }
}

TEST_F(EntityTest, FacesWhereTheServerTurnsIt) {
    auto [server, dummy] = SpawnDummy();
    // Angles run counterclockwise from the right, so an untouched dummy faces down.
    EXPECT_NEAR(dummy->GetRotation(), 270, 1e-3);

    dummy->m_Agent = dummy->Object().AddComponent<NavMeshAgent2D>();
    // Facing right is given as 360 and not 0. The facing with NAN is ignored, which leaves the 360
    // of the step before.
    for (const auto& [facing, degrees] : {std::pair{Vec2(0, 1), 90}, {{1, 0}, 360}, {{NAN, 1}, 360}}) {
        server->RpcChangeDirection(facing);
        Deliver();
        EXPECT_NEAR(dummy->GetRotation(), degrees, 1e-3);
    }
    // The dummy now faces right from the origin. Points about 72 degrees off its facing, such as
    // (1, 3), are in front, as is its own position; (-1, 3), about 108 degrees off, is behind.
    for (const Vec2& point : {Vec2(0, 0), {1, 0}, {1, 3}, {1, -3}}) EXPECT_TRUE(dummy->IsInFront(point));
    for (const Vec2& point : {Vec2(-1, 0), {-1, 3}, {-1, -3}}) EXPECT_FALSE(dummy->IsInFront(point));
}

TEST_F(EntityTest, TargetingCyclesThroughLivingFoesByDistance) {
    const Ref<Player> hero = SpawnHero().m_Client;
    EXPECT_FALSE(hero->GetNextTargetNearest({}));

    const Ref<Entity> far = SpawnDummy({7, 0}).m_Client;
    EXPECT_EQ(hero->GetNextTargetNearest({}), far);

    const Ref<Entity> middle = SpawnDummy({0, 5}).m_Client;
    const Ref<Entity> wounded = SpawnDummy({0, -5}, [](Dummy& state) { state.m_Health = 1; }).m_Client;
    const Ref<Entity> near = SpawnDummy({-3, 0}).m_Client;
    const Ref<Entity> dead = SpawnDummy({1, 0}, [](Dummy& state) { state.m_Health = 0; }).m_Client;
    SpawnDummy({2, 0}, [](Dummy& state) { state.m_Faction = ToUnderlying(eFaction::Ally); });
    SpawnDummy({9, 0});

    // By distance the foes are near (3), wounded and middle (both 5, lower health first) and far
    // (7), after which the cycle wraps to near. Having no target leads to wounded, while a dead
    // target leads to the nearest. The ally at 2 and the foe at 9 are never chosen, so the reach
    // ends somewhere between 7 and 9.
    const std::pair<Ref<Entity>, Ref<Entity>> steps[] = {{{}, wounded}, {near, wounded}, {wounded, middle},
                                                         {middle, far}, {far, near},     {dead, near}};
    for (const auto& [current, next] : steps) EXPECT_EQ(hero->GetNextTargetNearest(current), next);
}

TEST_F(EntityTest, TheServerSetsTheTarget) {
    auto [server, hero] = SpawnHero();
    const Ref<Entity> dummy = SpawnDummy().m_Client;
    server->TargetSetTarget(dummy->NetId());
    Deliver();
    EXPECT_EQ(hero->target, dummy);

    // No entity has this id, and the old target is dropped instead of kept.
    server->TargetSetTarget(4000);
    Deliver();
    EXPECT_FALSE(hero->target);
}

TEST_F(EntityTest, FloatingTextsCarryTheirTimeAndASoundColour) {
    std::vector<std::pair<Color, int>> shown;
    const Subscription window = WorldNotices::m_FloatingText.Subscribe(
        [&](const MessageFloatingInfo& line, int seconds) { shown.emplace_back(line.m_Color, seconds); });

    const Ref<Player> server = SpawnHero().m_Server;
    server->TargetSendFloatingText("a", 1, 0, 0);
    server->TargetSendTimedFloatingText("b", NAN, 7, -1, 5);
    Deliver();
    // The plain text gets the default of 2 seconds. Colour parts are forced into 0 to 1, with NAN
    // becoming 0, so (NAN, 7, -1) turns into (0, 1, 0).
    EXPECT_EQ(shown, (decltype(shown){{{1, 0, 0}, 2}, {{0, 1, 0}, 5}}));
}

TEST_F(EntityTest, TheSparkleShowsOnlyToALooter) {
    auto [server, dummy] = SpawnDummy();
    SyncListUInt& looters = server->Object().GetComponent<EntityLoot>()->m_Looters;
    const auto sparkles = [&, dummy = dummy] {
        Deliver();
        return dummy->m_Glitter->IsActive();
    };

    // Id 0 must not be mistaken for a local player who is missing.
    looters.Add(0);
    EXPECT_FALSE(sparkles()) << "there is no local player yet";

    const std::uint32_t hero = SpawnHero().m_Client->NetId();
    looters.Add(hero);
    EXPECT_TRUE(sparkles());
    looters.Remove(0);
    EXPECT_TRUE(sparkles());
    looters.Remove(hero);
    EXPECT_FALSE(sparkles());
    looters.Add(hero);
    // Unlike with auras, clearing the looters takes effect at once on the client.
    looters.Clear();
    EXPECT_FALSE(sparkles());

    const auto lootable = [&](Dummy& state) { state.Object().GetComponent<EntityLoot>()->m_Looters.Add(hero); };
    // Nothing is delivered after this spawn, so the looters in the first state must already light
    // the sparkle.
    EXPECT_TRUE(SpawnDummy({}, lootable).m_Client->m_Glitter->IsActive());
}

TEST_F(EntityTest, BlinksAndReturnsFromAPush) {
    const Ref<Entity> dummy = SpawnDummy().m_Client;
    const Ref<SpriteRenderer> sprite = dummy->SpriteEntity();
    sprite->Object().SetLocalPosition(Vec2(0.5f, 0));
    dummy->StartRoutine(dummy->ResetSpritePositionAfterHit({0.5f, 0}, dummy, {}));
    dummy->StartRoutine(dummy->BlinkSprite(2, Color::White(), {1, 0.5f}, {}, 0.2f));

    // Starting 0.1 seconds in puts each sample in the middle of a 0.2 second phase. The mask
    // alternates between a blink's amount and 0: 1, 0, 0.5, 0, and then stays at 0.
    RunFor(0.1);
    for (const float amount : {1.0f, 0.0f, 0.5f, 0.0f, 0.0f}) {
        EXPECT_EQ(sprite->MaskAmount(), amount);
        RunFor(0.2);
    }
    EXPECT_EQ(sprite->Object().LocalPosition(), Vec3());

    // Three blinks with one amount do not match. That is logged with both counts, and no blink
    // starts.
    TestLog::Allow("blink count : 3 / 1");
    dummy->StartRoutine(dummy->BlinkSprite(3, Color::White(), {1}, {}, 0.2f));
    EXPECT_EQ(sprite->MaskAmount(), 0);
}

TEST_F(EntityTest, OnlyMarkedObjectsBlockTheView) {
    const Ref<Entity> caster = SpawnDummy({-3, 0}).m_Client;
    Spawn(R"(<object><BoxCollider2D/><CutLineOfSight/></object>)");
    // This box lies between the caster and the dummy at (-3, 4) but lacks CutLineOfSight, so the
    // view passes through it.
    Spawn(R"(<object position="-3 2"><BoxCollider2D/></object>)");
    EXPECT_FALSE(Utils::IsInLineOfSight(*caster, *SpawnDummy({3, 0}).m_Client));
    EXPECT_TRUE(Utils::IsInLineOfSight(*caster, *SpawnDummy({-1, 0}).m_Client));
    EXPECT_TRUE(Utils::IsInLineOfSight(*caster, *SpawnDummy({-3, 4}).m_Client));
}

}  // namespace
}  // namespace ebrin
