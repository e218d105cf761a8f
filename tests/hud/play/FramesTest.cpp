/*
 * Checks the target's frame and the action button against creatures spawned near the hero. Each
 * spawned thing comes as a pair of a server and a client object: tests change the server's one and
 * call Sync to carry the change over, or move the client's one to alter distances on that side
 * alone. The outcome is read from the interface or from the commands that a click sends to the
 * server.
 */
#include <fmt/core.h>

#include "engine/render/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "hud/frames/UIHealthManaXP.h"
#include "tests/support/HudTest.h"
#include "world/creatures/Monster.h"
#include "world/entity/EntityLoot.h"
#include "world/objects/InteractableObject.h"
#include "world/spells/SpellVisual.h"

namespace ebrin {
namespace {

class FramesTest : public HudTest {
protected:
    FramesTest() {
        m_Packed.LoadInterface();
        m_Hero = SpawnHero([](Player& hero) { hero.m_SpeedState = eSpeedState::Sprinting; });
    }

    // Builds a one-off template for the given type with an id of its own, counting up from 901,
    // and spawns it at x on the horizontal axis. The caller's setUp runs last, so it can override
    // the defaults, as the corpse does with its health.
    template <class Kind>
    Twins<Kind> SpawnAt(float x, eFaction faction, const SetUpState<Kind>& setUp = {}) {
        const Ref<SceneObject> original = MakeTemplate(fmt::format(R"(
            <object name="Thing">
              <NetworkIdentity/>
              <{} m_Id="{}" collider="."/>
              <EntityLoot/>
              <CircleCollider2D radius="0.2"/>
              <SpriteRenderer/>
            </object>)",
                                                                   Kind::kTypeName, ++m_LastId));
        return SpawnObject<Kind>(original, [&](Kind& thing) {
            thing.m_Health = thing.m_MaxHealth = 80;
            thing.m_Faction = ToUnderlying(faction);
            thing.Object().SetPosition(Vec2(x, 0));
            if (setUp) setUp(thing);
        });
    }

    // The target is chosen on the client, and the Sync lets the frame catch up before the test
    // reads it.
    void Target(const Ref<Entity>& entity) {
        m_Hero.m_Client->target = entity;
        Sync();
    }

    // Commands left over from earlier steps are taken out first, so the return value holds just
    // what this click caused.
    Commands Press(SceneObject& button) {
        TakeCommands();
        Click(button);
        return TakeCommands();
    }

    // The net id is written as at least two lower-case hexadecimal digits, so an id of 10 ends the
    // command with 0a.
    static std::string CommandOn(std::string_view name, const Ref<Entity>& entity) {
        return fmt::format("{} {:02x}", name, entity->NetId());
    }
    static SceneObject& OfTarget(std::string_view part) { return *Named("TargetFrame")->FindDescendant(part); }
    static SceneObject& ActionButton() { return *Named("Action")->FindDescendant("button"); }

    Twins<Player> m_Hero;
    int m_LastId = 900;
};

TEST_F(FramesTest, TheTargetsFrameFollowsItWithinThirtyUnits) {
    // Thirty units is still within range. The move to 31 below is the first step beyond it.
    const auto [server, wolf] = SpawnAt<Monster>(30, eFaction::Enemy);
    Target(wolf);
    server->m_Health = 20;
    Sync();
    EXPECT_EQ(OfTarget("label").GetComponent<Text>()->GetText(), "20 / 80");
    // 20 of 80 health is a quarter, so the bar's fill must be 0.25.
    EXPECT_EQ(OfTarget("fill").GetComponent<Image>()->Fill(), 0.25f);
    EXPECT_TRUE(OfTarget("portrait").IsActiveInHierarchy());
    EXPECT_FALSE(OfTarget("mana").IsActive() || OfTarget("menu").IsActive() || OfTarget("stars").IsActive());

    // Only the client's copy moves, which is enough to hide the frame: the distance is judged on
    // the client.
    wolf->Object().SetPosition(Vec2(31, 0));
    Sync();
    EXPECT_FALSE(OfTarget("portrait").IsActiveInHierarchy());
}

TEST_F(FramesTest, AnEliteShowsNoMoreThanFiveStarsWhateverTheServerSays) {
    const auto [server, wolf] = SpawnAt<Monster>(3, eFaction::Enemy);
    Target(wolf);
    // Levels outside the range are cast straight into the enum, as a server could send them: 127
    // is cut to five stars and -3 gives none. The last case checks that a star comes back after
    // that.
    for (const auto& [level, stars] : {std::pair{2, 2}, {127, 5}, {-3, 0}, {1, 1}}) {
        server->m_EliteLevel = static_cast<eEliteLevel>(level);
        Sync();
        // A hidden row counts as zero, because it may still contain images.
        EXPECT_EQ(OfTarget("stars").IsActive() ? std::ssize(OfTarget("stars").GetComponentsInChildren<Image>()) : 0,
                  stars);
    }
}

TEST_F(FramesTest, ListsUpToThirtyAurasOfTheCurrentTargetAlone) {
    const auto spell = std::make_shared<SpellVisual>();
    spell->m_Id = 4;
    // Of the two effects only the first has a visual for the aura list, so an aura with effect
    // index 1 has nothing to draw.
    spell->m_Effects = {{.m_AuraUIVisual = {{}}, .m_Id = 1, .m_Rank = 1}, {.m_Id = 2, .m_Rank = 1}};
    SpellVisual::AddSpellVisualToSpell(spell);
    const auto first = SpawnAt<Monster>(3, eFaction::Enemy);
    const auto second = SpawnAt<Monster>(4, eFaction::Enemy);
    // The first wolf is targeted and then left, so its later aura must not turn up in the frame of
    // the second.
    Target(first.m_Client);
    Target(second.m_Client);

    first.m_Server->m_AuraList.Add({.m_SpellId = 4});
    // Index 0 can be drawn, 1 has no visual and 2 lies past the spell's two effects. Together with
    // the unknown spell 999, four auras leave one icon.
    for (const std::uint8_t effect : {0, 1, 2})
        second.m_Server->m_AuraList.Add({.m_SpellId = 4, .m_EffectIndex = effect});
    second.m_Server->m_AuraList.Add({.m_SpellId = 999});
    Sync();
    EXPECT_EQ(OfTarget("auras").ChildCount(), 1);

    // With the one already listed, this makes one drawable aura more than the limit, so the cap
    // has to take effect.
    for (int i = 0; i < UIHealthManaXP::kMaxAuras; ++i) second.m_Server->m_AuraList.Add({.m_SpellId = 4});
    Sync();
    EXPECT_EQ(OfTarget("auras").ChildCount(), UIHealthManaXP::kMaxAuras);
    second.m_Server->m_AuraList.Clear();
    Sync();
    EXPECT_EQ(OfTarget("auras").ChildCount(), 0);
}

TEST_F(FramesTest, TheFramesButtonTalksOnlyWithinReach) {
    const Ref<Monster> elder = SpawnAt<Monster>(3, eFaction::Ally).m_Client;
    elder->m_GossipId = 1;
    Target(elder);
    EXPECT_TRUE(OfTarget("out_of_reach").IsActiveInHierarchy());
    // At three units the button can still be clicked but must send nothing. At one unit the same
    // click starts the talk.
    EXPECT_EQ(Press(OfTarget("menu")), Commands{});

    elder->Object().SetPosition(Vec2(1, 0));
    Sync();
    EXPECT_EQ(Press(OfTarget("menu")), Commands{CommandOn("CmdSpeakToNPC", elder)});

    Target(SpawnOtherPlayer(2).m_Client);
    EXPECT_EQ(Press(OfTarget("menu")), Commands{"CmdSpeakToPlayer"});
    // A click on the player's own frame makes the hero target himself.
    EXPECT_EQ(Press(*Named("PlayerFrame")), Commands{CommandOn("CmdSetTarget", m_Hero.m_Client)});
}

TEST_F(FramesTest, TheActionButtonOffersWhatTheNearestThingAllows) {
    // The three candidates stand at 0.6, 0.8 and 1, and the test removes them from the nearest
    // outwards to see what the button offers next.
    const auto chest = SpawnAt<InteractableObject>(0.6f, eFaction::Enemy);
    const auto corpse = SpawnAt<Monster>(0.8f, eFaction::Enemy, [](Monster& wolf) {
        wolf.m_Health = 0;
        wolf.m_State = EntityState::Dead;
    });
    const Ref<Monster> elder = SpawnAt<Monster>(1, eFaction::Ally).m_Client;
    // The button's choice comes from a repeated scan, so a little over a second passes after a
    // change before the new choice is checked.
    RunFor(1.1);
    EXPECT_EQ(Press(ActionButton()), Commands{CommandOn("CmdUseInteractableObject", chest.m_Client)});

    Unspawn(chest.m_Server);
    Sync();
    RunFor(1.1);
    // The corpse is now nearest and offers nothing, and the button stays hidden although the elder
    // stands just behind: a nearer thing is not skipped in favour of a farther one.
    EXPECT_FALSE(ActionButton().IsActive()) << "the loot is somebody else's";
    corpse.m_Server->Object().GetComponent<EntityLoot>()->m_Looters.Add(m_Hero.m_Client->NetId());
    Sync();
    RunFor(1.1);
    EXPECT_EQ(Press(ActionButton()), Commands{CommandOn("CmdMonsterDeadTarget", corpse.m_Client)});

    corpse.m_Client->Object().SetPosition(Vec2(9, 0));
    RunFrames();
    // The button disappears within a frame once its object is out of reach. Offering the elder
    // instead has to wait for the next scan.
    EXPECT_FALSE(ActionButton().IsActive());
    RunFor(1.1);
    // The order matters: the elder is made the target before the hero speaks to it.
    EXPECT_EQ(Press(ActionButton()), (Commands{CommandOn("CmdSetTarget", elder), CommandOn("CmdSpeakToNPC", elder)}));
}

TEST_F(FramesTest, TheScanOutlivesACandidateThatLeavesWhileItWaits) {
    const auto distant = SpawnAt<Monster>(9, eFaction::Ally);
    RunFor(0.7);
    // The creature goes away partway through the scan's wait. The scan must carry on regardless
    // and find the one spawned afterwards, much closer.
    Unspawn(distant.m_Server);
    Sync();
    SpawnAt<Monster>(1, eFaction::Ally);
    RunFor(1.6);
    EXPECT_TRUE(ActionButton().IsActive());
}

}  // namespace
}  // namespace ebrin
