/*
 * Checks what a client displays for players: body and weapon animations, names, health bars,
 * floating numbers, mounts, camera and looks. Most tests spawn a server object with its client
 * twin, change or call something on the server half, use Deliver to bring it across, and let
 * frames or seconds pass before they read the client half. Sprite checks go through FrameOf and
 * popup checks through FloatingTexts, so both compare plain strings. The skin, spell and body part
 * ids in the expectations refer to the packed content that the fixture loads before anything is
 * spawned, apart from the spell that a test registers itself.
 */
#include <gmock/gmock.h>

#include "appearance/cameras/CameraMMO2D.h"
#include "appearance/feedback/DamagePopup.h"
#include "appearance/feedback/FeedbackManager.h"
#include "appearance/player/PlayerSkin.h"
#include "appearance/sprites/SubAnimation.h"
#include "appearance/views/UIBarCanvas.h"
#include "appearance/views/UIIndicator.h"
#include "appearance/views/UIIndicatorPlayer.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Sprite.h"
#include "engine/render/world/SpriteRenderer.h"
#include "engine/render/world/WorldText.h"
#include "engine/scene/Find.h"
#include "engine/scene/Template.h"
#include "engine/ui/graphics/Image.h"
#include "tests/support/OpenGround.h"
#include "tests/support/PackedContent.h"
#include "tests/support/PlayerTest.h"
#include "world/creatures/Mount.h"
#include "world/navigation/NavMeshAgent2D.h"
#include "world/spells/Spell.h"

namespace ebrin {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;

/// Players as the content makes them.
class PlayerLookTest : public PlayerTest {
protected:
    // Shared by the visual that AddSpell registers and the skills that tests give to a player. A
    // test that gives the skill without calling AddSpell has a skill with no visual.
    static constexpr std::uint32_t kSpell = 9000;

    // The player template comes out of the packed content, so the catalogues and the interface are
    // loaded before any player can be made. The clock starts at 100, which the cast tests count
    // from: an end at 200 is still ahead.
    PlayerLookTest() {
        m_Packed.LoadCatalogues();
        m_Packed.LoadInterface();
        AddOpenGround();
        m_PlayerTemplate = m_Packed.Get<Template>("templates/player")->Root();
        SetNetworkTime(100);
    }

    // The animation is the one played at the launch, and the weapon type decides which waiting
    // pose follows it. The local cast test sees both, first LauchSpellNegatif and then WaitBow.
    static void AddSpell(PlayerAnimation animation, eWeaponType weapon) {
        const auto spell = std::make_shared<SpellVisual>();
        spell->m_Id = kSpell;
        spell->m_CastTime = 1000;
        spell->m_PlayerAttackAnimation = animation;
        spell->m_WeaponType = weapon;
        spell->m_IncantationSpellAssetId = 1;
        SpellVisual::AddSpellVisualToSpell(spell);
    }

    // Gives an empty string for a layer without a sprite, so a test can check that nothing is
    // drawn without touching a null sprite. The names end in a frame number, which most checks
    // leave open by comparing only the start.
    static std::string FrameOf(const Ref<SubAnimation>& layer) {
        return layer->renderer->GetSprite() ? layer->renderer->GetSprite()->Name() : "";
    }

    // Filters by sorting layer, so that other world texts in the scene do not spoil the counts.
    // The result keeps the order of FindAll, and the callers expect that to be the order in which
    // the popups were sent.
    static std::vector<std::string> FloatingTexts() {
        std::vector<std::string> texts;
        for (const auto& text : FindAll<WorldText>()) {
            if (text->GetSortingLayer() == SortingLayer::Popups) texts.push_back(text->GetText());
        }
        return texts;
    }

    PackedContent m_Packed;
};

// A player faces down when it appears, so the standing frames come first. The walk then has to
// take its direction from the movement, with no call to Face.
TEST_F(PlayerLookTest, AppearsWithItsNameAndWalksWhereItFaces) {
    const auto [server, other] = SpawnOtherPlayer(2);
    RunFrames(2);
    EXPECT_TRUE(other->m_NameOverlay->IsEnabled());
    EXPECT_EQ(other->m_NameOverlay->GetText(), "Player2 Lv.1");
    EXPECT_THAT(FrameOf(other->m_SubAnimationTopBody), StartsWith("StopDown_"));
    EXPECT_TRUE(other->m_Portrait);

    other->m_Agent->SetDestination({-20, 0});
    RunFor(0.4);
    EXPECT_THAT(FrameOf(other->m_SubAnimationTopBody), StartsWith("WalkLeft_"));
    // Both halves of the body must show the same frame, or the legs would be out of step with the
    // chest.
    EXPECT_EQ(FrameOf(other->m_SubAnimationBottomBody), FrameOf(other->m_SubAnimationTopBody));
}

TEST_F(PlayerLookTest, AnUnknownSkinHidesTheNameUntilThereIsABody) {
    const auto [server, other] = SpawnOtherPlayer(2);
    // Only the client half gets the bad id, so the server still holds its own skin. With 999 there
    // is no body to draw, and a name floating over nothing must not be seen.
    other->m_CurrentSkin = 999;
    other->UpdateSkinPlayer();
    RunFor(0.3);
    EXPECT_FALSE(other->m_NameOverlay->IsEnabled());

    // The cure comes as an ordinary synchronised change: the test does not call UpdateSkinPlayer
    // again, so the arrival of the new value has to rebuild the body and bring back the name.
    server->m_CurrentSkin = 1;
    Deliver();
    RunFor(0.3);
    EXPECT_TRUE(other->m_NameOverlay->IsEnabled());
}

TEST_F(PlayerLookTest, ASwordIsDrawnFromTheNextRedraw) {
    const auto [server, hero] = SpawnHero();
    Item sword = MakeItem(1, 17, 1, eItemTypeFlags::Equipment | eItemTypeFlags::EquipmentWeaponSword);
    sword.m_ItemVisualId = 1;
    server->m_Inventory.Add(sword);
    Deliver();
    RunFor(0.4);
    // The sword has already reached the client's inventory here, yet the weapon layer stays empty.
    // It is the redraw message, not the inventory change, that refreshes the look.
    EXPECT_EQ(FrameOf(hero->m_SubAnimationWeapon), "");

    server->RpcRedraw();
    Deliver();
    RunFor(0.4);
    EXPECT_THAT(FrameOf(hero->m_SubAnimationWeapon), StartsWith("StopDown_"));
}

TEST_F(PlayerLookTest, TheLocalPlayerCastsWithoutWaitingAndThenCarriesThatWeapon) {
    AddSpell(PlayerAnimation::SPELL_NEGATIF, eWeaponType::Bow);
    const auto [server, hero] = SpawnHero([](Player& player) {
        player.m_Skills.Add({.m_Id = kSpell});
        // Combat selects the armed waiting pose, which is the sword one before any cast. The bow
        // pose at the end can therefore only come from the weapon type of the spell.
        player.m_PlayerFlag = PlayerFlags::InCombat;
    });
    RunFor(0.3);
    EXPECT_THAT(FrameOf(hero->m_SubAnimationTopBody), StartsWith("WaitSwordDown_"));

    // No Deliver follows, so the incantation must start from the client's own call. Body and
    // effect layer play it together.
    hero->UseSkill(kSpell, {0, -1});
    RunFor(0.3);
    EXPECT_THAT(FrameOf(hero->m_SubAnimationTopBody), StartsWith("IncantationDown_"));
    EXPECT_THAT(FrameOf(hero->m_AnimationIncantationAndLaunch), StartsWith("IncantationDown_"));

    // The cast lasts 1000 and began with the clock near 100, so at 102 it is over and the launch
    // replaces the incantation. Another 0.6 seconds let the launch end too, after which the effect
    // layer must be empty again.
    SetNetworkTime(102);
    RunFor(0.2);
    EXPECT_THAT(FrameOf(hero->m_SubAnimationTopBody), StartsWith("LauchSpellNegatifDown_"));
    RunFor(0.6);
    EXPECT_THAT(FrameOf(hero->m_SubAnimationTopBody), StartsWith("WaitBowDown_"));
    EXPECT_EQ(FrameOf(hero->m_AnimationIncantationAndLaunch), "");
}

// The skill has no registered visual, and its end at 200 keeps the player casting with the clock
// at 100. The animator must report the cast while the body falls back to its standing frames.
TEST_F(PlayerLookTest, CastingAnUnknownSpellDoesNotStopTheAnimation) {
    const auto [server, other] = SpawnOtherPlayer(2, [](Player& player) {
        player.m_Skills.Add({.m_Id = kSpell, .m_CastTimeEnd = 200});
        player.m_CurrentSkill = 0;
        player.m_State = EntityState::Casting;
    });
    // A new player faces down, so a StopRight frame proves that the body is still being updated
    // and has not frozen in its first pose.
    other->m_Agent->Face({1, 0});
    RunFor(0.4);
    EXPECT_TRUE(other->animator->GetBool("CASTING"));
    EXPECT_THAT(FrameOf(other->m_SubAnimationTopBody), StartsWith("StopRight_"));
}

// The push of the hit and the fall of death move the same body at the same time. The respawn has
// to undo both, or the body would stay shifted, turned or tinted.
TEST_F(PlayerLookTest, AKillingBlowLeavesTheBodyWholeAfterTheRespawn) {
    const auto [server, hero] = SpawnHero();
    RunFor(0.3);
    const SceneObject& top = hero->m_SubAnimationTopBody->Object();
    const Vec2 rest = top.Position2D();

    // State and popup are sent before a single Deliver, so the death arrives while the hit effect
    // is only beginning.
    server->m_State = EntityState::Dead;
    server->TargetShowDamagePopup(eDamageType::Damage, 100);
    Deliver();
    // The hero faces down and is pushed the other way, up by 0.25. No frame has run since the
    // delivery, so the push and the mask must be applied as the message arrives.
    EXPECT_NEAR(top.Position2D().y, rest.y + 0.25f, 1e-4);
    EXPECT_FLOAT_EQ(hero->m_SubAnimationTopBody->renderer->MaskAmount(), 0.7f);
    RunFor(1.5);
    // 84 degrees is the lying pose at the end of the fall. A dead body must also keep a frame to
    // show.
    EXPECT_NEAR(top.Rotation().z, 84, 1e-3);
    EXPECT_NE(FrameOf(hero->m_SubAnimationTopBody), "");

    server->m_State = EntityState::Idle;
    Deliver();
    RunFrames(2);
    EXPECT_LT(glm::distance(top.Position2D(), rest), 1e-4);
    EXPECT_EQ(hero->m_SubAnimationTopBody->renderer->MaskAmount(), 0);
}

// Arriving dead and dying in view are different cases. The first must lie at 84 degrees after one
// frame, without playing a fall; the second must play it.
TEST_F(PlayerLookTest, OneThatIsDeadWhenItArrivesLiesFromItsFirstFrameAndFallsAgainAfterItsRespawn) {
    const auto [server, hero] = SpawnHero([](Player& player) {
        player.m_Health = 0;
        player.m_State = EntityState::Dead;
    });
    const SceneObject& top = hero->m_SubAnimationTopBody->Object();
    RunFrames(1);
    EXPECT_NEAR(top.Rotation().z, 84, 1e-3);

    server->m_Health = server->m_MaxHealth;
    server->m_State = EntityState::Idle;
    Deliver();
    RunFrames(2);
    EXPECT_NEAR(top.Rotation().z, 0, 1e-3);

    server->m_State = EntityState::Dead;
    Deliver();
    RunFrames(1);
    // One frame into the fall the angle is still small. Finding 84 here would mean that the body
    // had skipped the fall, as it rightly does on arrival.
    EXPECT_LT(top.Rotation().z, 40);
    RunFor(1.5);
    EXPECT_NEAR(top.Rotation().z, 84, 1e-3);
}

// The hero's own damage has a minus and its healing a plus. A critical hit takes an exclamation
// mark instead of the sign, even when it heals, and a number on somebody else has no sign.
TEST_F(PlayerLookTest, EachKindOfHitHasItsNumber) {
    const auto hero = SpawnHero().m_Server;
    const auto other = SpawnOtherPlayer(2).m_Server;
    RunFrames();
    hero->TargetShowDamagePopup(eDamageType::Damage, 1);
    hero->TargetShowDamagePopup(eDamageType::Heal, 2);
    hero->TargetShowDamagePopup(eDamageType::Heal | eDamageType::Crit, 3);
    // This popup belongs to the other player but is addressed to the hero's connection, since the
    // hero's client is the one whose screen is read.
    other->TargetShowDamagePopup.To(hero->ConnectionToClient(), eDamageType::Damage, 4);
    Deliver();
    EXPECT_THAT(FloatingTexts(), ElementsAre("-1", "+2", "3!", "4"));
    RunFor(1.5);
    EXPECT_THAT(FloatingTexts(), ElementsAre());
}

TEST_F(PlayerLookTest, AHitIsShownOnceToEachPlayerOnEitherSideOfIt) {
    // Only the hero has a client here, so it counts what reaches that one.
    const Ref<Entity> hero = SpawnHero().m_Server;
    const Ref<Entity> other = SpawnOtherPlayer(2).m_Server;
    RunFrames();
    // The first row guards against a double: the hero is caster and victim at once and must still
    // see one number. A null caster is allowed, while a hit between others or one of no kind shows
    // nothing to the hero.
    const struct {
        const char* m_Case;
        Ref<Entity> m_Caster, m_Victim;
        eDamageType m_Type;
        std::size_t m_Shown;
    } cases[]{
        {"the hero hurts itself", hero, hero, eDamageType::Damage, 1},
        {"the hero hurts another", hero, other, eDamageType::Damage, 1},
        {"another hurts the hero", other, hero, eDamageType::Damage, 1},
        {"nobody hurts the hero", nullptr, hero, eDamageType::Heal, 1},
        {"another hurts itself", other, other, eDamageType::Damage, 0},
        {"a hit of no kind", hero, hero, eDamageType::None, 0},
    };
    for (const auto& [name, caster, victim, type, shown] : cases) {
        // The init captures give the lambda plain references to the structured bindings, whose
        // direct capture not every compiler accepts.
        AsServer([&, &caster = caster, &victim = victim, &type = type] {
            Entity::SendDamagePopUp(caster, victim, {.m_DamageType = type, .m_Amount = 7, .m_RealAmount = 7});
        });
        Deliver();
        EXPECT_EQ(FloatingTexts().size(), shown) << name;
        // Popups live for less than 1.5 seconds, so the next case starts counting from zero.
        RunFor(1.5);
    }
}

TEST_F(PlayerLookTest, CombosGrowAndPushTheEarlierOnesUp) {
    const auto [server, hero] = SpawnHero();
    RunFor(0.3);
    server->TargetShowDamagePopup(eDamageType::Combo, 1);
    server->TargetShowDamagePopup(eDamageType::Combo, 5);
    Deliver();
    RunFrames(2);

    // A combo of 1 is written without its count; from the other value, 5, comes "Combox5".
    EXPECT_THAT(FloatingTexts(), ElementsAre("Combo", "Combox5"));
    const auto popups = FindAll<DamagePopup>();
    EXPECT_FLOAT_EQ(popups[1]->m_Text->FontSize(), 2 * popups[0]->m_Text->FontSize());
    // The first popup has to move faster than the second, which appears at the same place and
    // would otherwise cover it.
    EXPECT_GT(popups[0]->m_Rigidbody->Speed(), popups[1]->m_Rigidbody->Speed());
    RunFor(1.2);
    EXPECT_THAT(FloatingTexts(), ElementsAre());
}

// The steps build on each other and nothing is taken back, so they also test precedence: enemy
// beats guild, and party beats enemy.
TEST_F(PlayerLookTest, NamesAndBarsTellFriendFromFoe) {
    // The hero is open to fights from the start, but that alone does not make the other an enemy.
    // Its flag must be set as well.
    const auto [server, hero] = SpawnHero([](Player& player) { player.m_PlayerFlag = PlayerFlags::OpenPVP; });
    const auto [otherServer, other] = SpawnOtherPlayer(2);
    const auto expect = [other = other](Color color, bool hasBar) {
        EXPECT_EQ(other->m_NameOverlay->GetColor(), color);
        EXPECT_EQ(other->m_BarCanvas->m_HealthBar->IsActive(), hasBar);
    };
    expect(other->nameOverlayDefaultColor, false);

    // The list is keyed by player id, here the 2 given to SpawnOtherPlayer. RecolorName then
    // applies the new entry to that player's label.
    Player::m_GuildList[2] = {};
    Player::RecolorName(2);
    expect(other->nameOverlayGuildColor, false);

    otherServer->m_PlayerFlag = PlayerFlags::OpenPVP;
    // 25 of a maximum of 100 gives the fill of 0.25 expected below.
    otherServer->m_Health = 25;
    otherServer->m_CurrentTitle = {1, eTitleType::AfterName, "the Bold"};
    Deliver();
    expect(other->nameOverlayEnemyColor, true);
    EXPECT_FLOAT_EQ(other->m_BarCanvas->m_ImgHealthBar->Fill(), 0.25f);
    EXPECT_EQ(other->m_FullName, "Player2 the Bold");

    server->GetParty().m_Members = {{kHeroId}, {2}};
    Deliver();
    // Joining the party changes the colour but keeps the bar, so a wounded ally can still be seen
    // as such.
    expect(other->nameOverlayPartyColor, true);
}

TEST_F(PlayerLookTest, ARiderSitsOnTheSeatUntilItsMountIsGone) {
    const auto [server, hero] = SpawnHero();
    RunFor(0.3);
    const SceneObject& top = hero->m_SubAnimationTopBody->Object();
    // Both rest positions are noted before mounting, because they must come back unchanged at the
    // end.
    const Vec3 hips = top.LocalPosition();
    const Vec3 labels = hero->m_NameOverlayPosition->LocalPosition();

    const auto mount = SpawnObject<Mount>(MakeTemplate(
        R"(<object name="Pony"><NetworkIdentity/><Mount seat="#seat"/><object id="seat" position="0.1 0.9"/></object>)"));

    // A hit just before pushes the hips to the very origin, which also stands for "not mounted".
    hero->m_Agent->m_Direction = {0, 1};
    server->TargetShowDamagePopup(eDamageType::Damage, 1);
    Deliver();
    // With the hero facing up, the push goes down by 0.25 and cancels the height of the hips. The
    // assertion makes sure that the test really starts from that exact zero.
    ASSERT_EQ(top.LocalPosition(), Vec3());
    server->mp_ActiveMount = mount.m_Server;
    Deliver();
    RunFor(0.3);
    EXPECT_TRUE(NearlyEqual(top.LocalPosition(), Vec3(0.1f, 0.9f, 0)));
    EXPECT_FALSE(hero->m_SubAnimationBottomBody->Object().IsActive());
    EXPECT_FALSE(hero->IsDismountFinished());

    // The mount vanishes without any call to dismount, so the client has to notice the loss
    // itself.
    Unspawn(mount.m_Server);
    Deliver();
    RunFrames(2);
    // Compared exactly: neither the seat nor the push that was under way when the hero mounted may
    // leave a trace.
    EXPECT_EQ(top.LocalPosition(), hips);
    EXPECT_EQ(hero->m_NameOverlayPosition->LocalPosition(), labels);
    EXPECT_TRUE(hero->m_SubAnimationBottomBody->Object().IsActive());
}

TEST_F(PlayerLookTest, TheLocalPlayerGetsTheCameraAnArrowAndAMarker) {
    m_Packed.LoadScene("scenes/map1");
    const auto [server, hero] = SpawnHero();
    const auto dummy = SpawnDummy({3, 1}).m_Client;
    hero->m_Agent->Face({-1, 1});
    hero->SetIndicatorViaParent(dummy);
    RunFor(3);

    const Ref<CameraMMO2D> camera = Player::m_CameraMMO2D;
    EXPECT_LT(glm::distance(camera->Object().Position2D(), hero->Position() + camera->offsetTop), 0.01f);
    EXPECT_EQ(FindFirst<UIIndicatorPlayer>()->m_CurrentSprite->GetSprite()->Name(), "left_up");
    // No frame runs between this move and the check, so the marker must hang on its target rather
    // than follow it in an update.
    dummy->Object().SetPosition(Vec2(4, 4));
    EXPECT_EQ(Player::m_Indicator->Object().Position2D(), Vec2(4, 4));

    // The marker is attached to the dummy, which stays. It must still go when the local player
    // does.
    Unspawn(server);
    Deliver();
    RunFrames(2);
    EXPECT_FALSE(Player::m_Indicator);
}

TEST_F(PlayerLookTest, EverySkillEffectClearsUpAfterItself) {
    m_Packed.LoadScene("scenes/map1");
    RunFrames(2);
    const std::size_t renderers = FindAll<Renderer>().size();
    // Runs one past Death, so a value beyond that enumerator is launched too and must do no harm.
    for (int kind = 0; kind <= ToUnderlying(eFeedbackType::Death) + 1; ++kind) {
        FeedbackManager::LaunchFeedback(static_cast<eFeedbackType>(kind));
    }
    RunFrames(2);
    // Without this check the final comparison would also pass if no effect had ever appeared.
    EXPECT_GT(FindAll<Renderer>().size(), renderers);
    RunFor(3);
    EXPECT_EQ(FindAll<Renderer>().size(), renderers);
}

TEST_F(PlayerLookTest, ChosenHairAndFaceCountOnlyInACustomLook) {
    const Ref<Player> player = SpawnHero().m_Server;
    // std::unique joins only equal neighbours, so the entries of one template are expected to
    // stand side by side in the list.
    const auto parts = [&] {
        std::vector<std::uint32_t> ids;
        for (const BodyPart& part : player->m_BodyPartList) ids.push_back(part.m_Id);
        // A template may fill several categories.
        ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
        return ids;
    };
    // Face 51 is chosen first but ignored while customisation is bypassed: skin 1 then gives its
    // seven standard parts. It counts once the bypass is off.
    player->m_Characteristic.m_VisageVisualId = 51;
    Utils::SetPlayerSkin(*player, 1);
    EXPECT_THAT(parts(), ElementsAre(7, 8, 10, 11, 12, 13, 14));

    Utils::m_BypassCharCustom = false;
    Utils::SetPlayerSkin(*player, 1);
    EXPECT_THAT(parts(), Contains(51));
    // Skin 7 is not put together from parts, so the list must be emptied instead of keeping those
    // of skin 1.
    Utils::SetPlayerSkin(*player, 7);
    EXPECT_THAT(parts(), ElementsAre());
}

// A piece is displayed until it is switched off. Storing Belt after Head must not overwrite Head,
// and neither Wren's Cloack nor the Head of Moss may be affected.
TEST(DisplayPreferenceTest, IsKeptForEachCharacterAndPiece) {
    Utils::SetDisplayPlayerPref("Wren", false, eEquipmentIndex::Head);
    Utils::SetDisplayPlayerPref("Wren", false, eEquipmentIndex::Belt);
    EXPECT_FALSE(Utils::GetDisplayPlayerPref("Wren", eEquipmentIndex::Head).first);
    EXPECT_TRUE(Utils::GetDisplayPlayerPref("Wren", eEquipmentIndex::Cloack).first);
    EXPECT_TRUE(Utils::GetDisplayPlayerPref("Moss", eEquipmentIndex::Head).first);
}

}  // namespace
}  // namespace ebrin
