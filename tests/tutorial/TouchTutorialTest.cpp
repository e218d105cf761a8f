/*
 * Plays the touch lessons for new players with the platform set to a phone. Launch spawns the hero
 * and has the server start the tutorial, Resume sends a step number, and both sync before
 * returning. The tests close the two opening messages, then call a lesson step directly and look
 * at the message text, the dimmer and the menus.
 */
#include <gmock/gmock.h>

#include "engine/platform/Device.h"
#include "engine/ui/graphics/Text.h"
#include "foundation/runtime/Menus.h"
#include "foundation/runtime/TutorialFlags.h"
#include "foundation/scenes/LoadingScreen.h"
#include "hud/registry/UIUtils.h"
#include "hud/registry/UIUtilsLinks.h"
#include "tests/support/HudTest.h"
#include "tutorial/desktop/TutoNewPlayerPC.h"
#include "tutorial/help/UIFaq.h"
#include "tutorial/spotlight/TutoUIManager.h"
#include "tutorial/touch/TutoNewPlayer.h"
#include "world/creatures/Monster.h"
#include "world/entity/EntityLoot.h"

namespace ebrin {
namespace {

constexpr auto kSword = eItemTypeFlags::EquipmentWeapon | eItemTypeFlags::EquipmentWeaponSword;

class TouchTutorialTest : public HudTest {
protected:
    TouchTutorialTest() {
        // Set before the interface loads, so that whatever reads the platform while starting sees
        // a phone.
        Device::SetPlatform(DevicePlatform::Android);
        m_Packed.LoadInterface();
        RunFrames(2);
    }

    /// As the server does, once the player stands on the map.
    void Launch(const SetUpState<Player>& setUp = {}) {
        m_Hero = SpawnHero(setUp);
        m_Hero.m_Server->TargetLaunchTutorialNewPlayer();
        Sync();
    }

    void Resume(std::int32_t step) {
        m_Hero.m_Server->TargetTutoStep(step);
        Sync();
    }

    static Ref<TutoNewPlayer> Tutorial() { return UIUtils::m_UtilsLinks->m_TutoNewPlayer; }
    static bool IsRunning() { return Tutorial()->Object().IsActiveInHierarchy(); }
    static bool IsDimmed() { return UIUtils::m_TutoUIManager->m_Panel->IsActive(); }
    static std::string Message() {
        // An empty text stands for a closed window, so one comparison covers both the window and
        // its content.
        const auto faq = UIUtils::m_UIFaq;
        return faq->m_IsArticlePanelDisplayed() ? faq->Object().FindDescendant("body")->GetComponent<Text>()->GetText()
                                                : "";
    }
    static void CloseMessage() { UIUtils::m_UIFaq->CloseCarboner(); }

    Twins<Player> m_Hero;
};

TEST_F(TouchTutorialTest, OnAPhoneTheServerStartsTheTouchLessons) {
    Launch();
    ASSERT_TRUE(IsRunning());
    EXPECT_TRUE(TutorialFlags::m_Current.m_TouchInProgress);
    EXPECT_FALSE(Utils::IsMenuEnable(eMenuType::Skills));
    EXPECT_TRUE(Utils::IsMenuEnable(eMenuType::Bag));
    EXPECT_THAT(Message(), testing::HasSubstr("Welcome to the isles"));

    CloseMessage();
    EXPECT_THAT(Message(), testing::HasSubstr("First, your gear"));
    CloseMessage();
    EXPECT_TRUE(IsDimmed());
}

// The desktop's own course starts instead.
TEST_F(TouchTutorialTest, OnADesktopItStartsNoTouchLessons) {
    // Overrides the phone chosen by the constructor. This still works after the interface has
    // loaded, because the course is picked when the server launches it.
    Device::SetPlatform(DevicePlatform::WindowsPlayer);
    Launch();
    EXPECT_FALSE(IsRunning());
    EXPECT_FALSE(TutorialFlags::m_Current.m_TouchInProgress);
    EXPECT_THAT(Message(), testing::Not(testing::HasSubstr("Welcome to the isles")));
    EXPECT_TRUE(UIUtils::m_UtilsLinks->m_TutoNewPlayerPC->Object().IsActive());
}

TEST_F(TouchTutorialTest, TheServerResumesOnlyAtItsTwoPoints) {
    Launch();
    for (const std::int32_t ignored : {2, -1}) {
        Resume(ignored);
        // Longer than the 2.5 s in which the accepted steps below show their message, so a step
        // taken by mistake would be seen here.
        RunFor(3);
        EXPECT_THAT(Message(), testing::HasSubstr("Welcome to the isles")) << ignored;
    }

    // From anywhere, and with the player bound although the bag lesson never bound it.
    Resume(0);
    RunFor(2.5);
    EXPECT_THAT(Message(), testing::HasSubstr("Fennel"));
    Resume(1);
    RunFor(2.5);
    EXPECT_THAT(Message(), testing::HasSubstr("you know the basics"));
}

TEST_F(TouchTutorialTest, ASwordWornWithoutTheDetailWindowStillLeadsOn) {
    // The sword is worn from the moment the hero spawns, so the lesson can never see it being put
    // on through the detail window. Waiting for that window would hold the player here.
    Launch([](Player& player) { player.m_Inventory.Add(MakeItem(1, Item::kFirstWeaponSlot, 1, kSword)); });
    CloseMessage();
    CloseMessage();
    Tutorial()->Step4();
    RunFrames(2);
    // The menu's cross, spotlit.
    EXPECT_TRUE(Tutorial()->m_MobileCrossFullMenu->IsActive());
    EXPECT_TRUE(IsDimmed());
}

TEST_F(TouchTutorialTest, AnItemPutOnTheBarWithoutTheDetailWindowStillLeadsOn) {
    constexpr int kBread = 9;
    Launch([](Player& player) {
        // The bread lies in the bag and the bar already refers to it, so the lesson's goal is met
        // before the lesson begins.
        player.m_Inventory.Add(MakeItem(kBread, 30));
        player.SkillBar().Set(5, {SkillBarTypeReference::ItemInventory, kBread, kBread});
    });
    CloseMessage();
    CloseMessage();
    // Makes sure that the cross is hidden beforehand; otherwise finding it active at the end would
    // prove nothing.
    ASSERT_FALSE(Tutorial()->m_MobileCrossFullMenu->IsActive());
    Tutorial()->Step29();
    RunFor(1);
    // The menu's cross comes back for the lesson after the belt.
    EXPECT_TRUE(Tutorial()->m_MobileCrossFullMenu->IsActive());
}

TEST_F(TouchTutorialTest, TheLootLessonsHighlightGoesTheMomentTheLootArrives) {
    Launch();
    CloseMessage();
    CloseMessage();
    // The lesson's own practice slime.
    const Ref<SceneObject> original = MakeTemplate(R"(
        <object name="Slime">
          <NetworkIdentity/>
          <Monster m_Id="5154" collider="."/>
          <EntityLoot/>
          <CircleCollider2D radius="0.2"/>
          <SpriteRenderer/>
        </object>)");
    // State and position are set in the set-up function, so the slime is a corpse from its first
    // frame. The hero's network id is added to the looters, which makes the loot the hero's to
    // take, and the corpse lies half a unit from the origin.
    const auto slime = SpawnObject<Monster>(original, [&](Monster& slime) {
        slime.m_Health = 0;
        slime.m_State = EntityState::Dead;
        slime.Object().SetPosition(Vec2(0.5f, 0));
        slime.Object().GetComponent<EntityLoot>()->m_Looters.Add(m_Hero.m_Server->NetId());
    });
    // The action button's scan finds the corpse first.
    RunFor(1.1);
    Tutorial()->Step9();
    // One frame lets the lesson place its highlight, which the next assertion needs before the
    // loot is sent.
    RunFrames(1);
    const Ref<SceneObject> highlight = UIUtils::m_TutoUIManager->m_Highlight;
    ASSERT_TRUE(highlight->IsActive());

    // The window narrows the play screen, which moves the button away in this very frame.
    slime.m_Server->TargetSetLoot.To(m_Hero.m_Server->ConnectionToClient(), {{ItemsLoot::kLooseItems, {}}});
    // The check follows the delivery directly, with no frames run in between by the test, so a
    // highlight that was cleared at some later poll would fail it.
    Deliver();
    EXPECT_FALSE(highlight->IsActive());
}

TEST_F(TouchTutorialTest, ALostPlayerEndsItAndTheNextMapGivesEverythingBack) {
    Launch();
    CloseMessage();
    ASSERT_THAT(Message(), testing::HasSubstr("First, your gear"));

    // The window closes as the player goes, and the lesson that it kept does not begin.
    Unspawn(m_Hero.m_Server);
    // The message must be empty rather than the next lesson's: closing it normally would have led
    // on, as the first test shows.
    Sync();
    EXPECT_FALSE(IsRunning());
    EXPECT_EQ(Message(), "");
    EXPECT_FALSE(IsDimmed());
    EXPECT_FALSE(TutorialFlags::m_Current.m_TouchInProgress);

    // The tutorial leaves the bag menu enabled, so it is shut by hand. Without this, the check
    // after the scene change would pass even if nothing were restored.
    Utils::m_MenuEnable[eMenuType::Bag] = false;
    LoadingScreen::m_OnSceneChanged.Emit();
    EXPECT_TRUE(Utils::IsMenuEnable(eMenuType::Bag));
    EXPECT_TRUE(Utils::IsMenuEnable(eMenuType::Skills));
    // These parts of the screen are checked one by one, and the name in the message tells which of
    // them stayed hidden.
    for (const Ref<SceneObject>& hud : {Tutorial()->m_SkillBar, Tutorial()->m_BottomBar, Tutorial()->m_ItemBarLink,
                                        Tutorial()->m_DailyQuest, Tutorial()->m_MobileCrossFullMenu}) {
        EXPECT_TRUE(hud->IsActive()) << hud->Name();
    }
}

}  // namespace
}  // namespace ebrin
