/*
 * Plays the desktop course for new players on a server and client pair, pressing what the
 * spotlight lights and closing messages as a player would. The constructor loads the interface,
 * spawns a hero with a sword in the bag and looks up the course. Start has the server launch it,
 * and Sync carries server changes to the client before they are checked. Later lessons are reached
 * through the opening presses or by calling a step of the course directly.
 */
#include "engine/scene/Find.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/widgets/Button.h"
#include "foundation/runtime/Menus.h"
#include "foundation/runtime/TutorialFlags.h"
#include "foundation/scenes/LoadingScreen.h"
#include "hud/bag/UIBag.h"
#include "hud/bag/UIBagPlugin.h"
#include "hud/chat/UIChat.h"
#include "hud/itembar/UIItembar.h"
#include "hud/menu/MenuWindow.h"
#include "hud/registry/UIUtils.h"
#include "hud/registry/UIUtilsLinks.h"
#include "tests/support/HudTest.h"
#include "tutorial/desktop/TutoNewPlayerPC.h"
#include "tutorial/help/UIFaq.h"
#include "tutorial/spotlight/TutoUIManager.h"

namespace ebrin {
namespace {

constexpr int kWoodenSword = 1;
constexpr auto kSwordFlags = eItemTypeFlags::EquipmentWeaponSword;

class DesktopTutorialTest : public HudTest {
protected:
    DesktopTutorialTest() {
        m_Packed.LoadCatalogues();
        m_Packed.LoadInterface();
        m_Hero = SpawnHero([](Player& player) {
            player.m_Inventory.Add(MakeItem(kWoodenSword, Item::kFirstBagSlot, 1, kSwordFlags));
        });
        Sync();
        // Read after LoadInterface, since the link belongs to the interface, and kept because the
        // course object is still inspected once it has been switched off.
        m_Course = static_cast<TutoNewPlayerPC*>(UIUtils::m_UtilsLinks->m_TutoNewPlayerPC.Target());
    }

    void Start() {
        m_Hero.m_Server->TargetLaunchTutorialNewPlayer();
        Sync();
    }

    static TutoUIManager& Spotlight() { return *UIUtils::m_TutoUIManager; }
    static bool IsDimmed() { return Spotlight().m_Panel->IsActive(); }
    static bool IsMessageShown() { return UIUtils::m_UIFaq->m_IsArticlePanelDisplayed(); }

    static void CloseMessage() {
        ASSERT_TRUE(IsMessageShown());
        UIUtils::m_UIFaq->CloseCarboner();
    }

    /// The element that the spotlight holds above the dimmer.
    static Ref<SceneObject> Lit() {
        // A lit element has both a TutoUIPart and a canvas at sorting order 3. The order alone
        // would also match an unrelated canvas, and the part alone an element that is not lit now.
        // Null means that nothing is lit.
        for (const Ref<Canvas>& canvas : FindAll<Canvas>()) {
            if (canvas->m_SortingOrder == 3 && canvas->Object().GetComponent<TutoUIPart>()) return &canvas->Object();
        }
        return {};
    }

    void PressLit() {
        const Ref<SceneObject> lit = Lit();
        // ASSERT_TRUE leaves only this helper, not the calling test: a failed press is recorded
        // and the test runs on.
        ASSERT_TRUE(lit) << "nothing is spotlit";
        Click(lit->GetComponentInChildren<Button>()->Object());
    }

    /// Through the welcome, the bag and the equipment, to the sword lesson.
    void ReachTheSwordLesson() {
        Start();
        // Closing the first message opens the second, and closing that one starts the spotlight.
        // CloseMessage asserts that a message is shown, so a missing second one is reported here.
        CloseMessage();
        CloseMessage();
        for (int press = 0; press < 4; ++press) PressLit();
    }

    Twins<Player> m_Hero;
    Ref<TutoNewPlayerPC> m_Course;
};

TEST_F(DesktopTutorialTest, StartsLockedAndLeadsThroughTheMenuToBagAndEquipmentTogether) {
    Start();
    EXPECT_FALSE(Utils::IsMenuEnable(eMenuType::Skills));
    EXPECT_FALSE(Utils::IsMenuEnable(eMenuType::Option));
    EXPECT_TRUE(Utils::IsMenuEnable(eMenuType::Boutique));
    EXPECT_TRUE(TutorialFlags::m_Current.m_DesktopInProgress);
    EXPECT_FALSE(TutorialFlags::m_Current.m_ShowItemDetails);
    EXPECT_FALSE(UIUtils::m_UIChat->Object().IsActive());

    CloseMessage();
    CloseMessage();
    for (int press = 0; press < 4; ++press) PressLit();
    EXPECT_TRUE(UIUtils::m_BagPanel->IsShown());
    EXPECT_TRUE(UIUtils::m_StuffPanel->IsShown());
    EXPECT_TRUE(IsDimmed());
    EXPECT_TRUE(Spotlight().m_Hand->IsActive());
    // The bag is above the dimmer, where its slots can be pressed.
    EXPECT_TRUE(Canvas::ObjectAt(CenterOf(*FindFirst<UIBagPlugin>()->m_Content->Child(0)))
                    ->IsUnder(UIUtils::m_BagPanel->Object()));

    // Takes the place of dragging the sword: the server's inventory entry 0 is rewritten, so the
    // same item now lies in the weapon slot. The course has to notice this from the synced
    // inventory, for which the 1.1 s leave time.
    m_Hero.m_Server->m_Inventory.Set(0, MakeItem(kWoodenSword, Item::kFirstWeaponSlot, 1, kSwordFlags));
    Sync();
    RunFor(1.1);
    EXPECT_FALSE(Spotlight().m_Hand->IsActive());
    // The lit element is now the one that closes the bag, and the next one closes the equipment.
    // After both, the options menu is unlocked and a message follows.
    PressLit();
    EXPECT_FALSE(UIUtils::m_BagPanel->IsShown());
    PressLit();
    EXPECT_FALSE(UIUtils::m_StuffPanel->IsShown());
    EXPECT_TRUE(Utils::IsMenuEnable(eMenuType::Option));
    EXPECT_TRUE(IsMessageShown());
}

TEST_F(DesktopTutorialTest, ALostPlayerEndsTheCourseAndTheNextLoadGivesEverythingBack) {
    ReachTheSwordLesson();
    ASSERT_TRUE(IsDimmed());
    Unspawn(m_Hero.m_Server);
    Sync();
    EXPECT_FALSE(m_Course->Object().IsActive());
    EXPECT_FALSE(IsDimmed());
    EXPECT_FALSE(Spotlight().m_Hand->IsActive());
    EXPECT_FALSE(TutorialFlags::m_Current.m_DesktopInProgress);

    // Sent by hand in place of a real scene change. Losing the player stops the course, while
    // menus, item details and chat are checked for their return after this signal.
    LoadingScreen::m_OnSceneChanged.Emit();
    EXPECT_TRUE(Utils::IsMenuEnable(eMenuType::Skills));
    EXPECT_TRUE(TutorialFlags::m_Current.m_ShowItemDetails);
    EXPECT_TRUE(UIUtils::m_UIChat->Object().IsActive());
    // The bag is opened first, because an object below a hidden parent is not active in the
    // hierarchy, whatever its own flag says.
    MenuWindow(UIUtils::m_BagPanel).SetShown(true);
    EXPECT_TRUE(UIUtils::m_BagPanel->Object().FindDescendant("close")->IsActiveInHierarchy());
}

// The logout closes the welcome while the course is still active, and that close must not show the next message.
TEST_F(DesktopTutorialTest, AMessageClosedByALogoutLeadsNowhere) {
    Start();
    ASSERT_TRUE(IsMessageShown());
    Unspawn(m_Hero.m_Server);
    Sync();
    EXPECT_FALSE(m_Course->Object().IsActive());
    EXPECT_FALSE(IsMessageShown());
}

TEST_F(DesktopTutorialTest, TheServerResumesOnlyARunningCourseAtItsTwoEntries) {
    // No course is running yet, so even a valid entry must be ignored. The wait is needed because
    // an accepted step shows its message late, as the end of this test shows; an immediate check
    // would prove nothing.
    m_Hero.m_Server->TargetTutoStep(0);
    Sync();
    RunFor(2.1);
    EXPECT_FALSE(IsMessageShown());

    Start();
    CloseMessage();
    CloseMessage();
    // Neither number is an entry, so both must be ignored although the course now runs.
    for (const std::int32_t step : {2, -1}) m_Hero.m_Server->TargetTutoStep(step);
    Sync();
    RunFor(2.1);
    EXPECT_FALSE(IsMessageShown());

    m_Hero.m_Server->TargetTutoStep(0);
    Sync();
    // Still closed right after the step arrives and open within 2.1 s, which confirms that the
    // waits above were long enough to catch a wrong resume.
    EXPECT_FALSE(IsMessageShown());
    RunFor(2.1);
    EXPECT_TRUE(IsMessageShown());
}

TEST_F(DesktopTutorialTest, ClosingTheBagDuringTheWeaponsLessonRepeatsIt) {
    Start();
    CloseMessage();
    CloseMessage();
    // Jumps straight to the weapons lesson. The bag opens within 0.6 s and no message is up, so
    // the one seen after the bag is closed comes from the repeat.
    m_Course->Step12();
    RunFor(0.6);
    ASSERT_TRUE(UIUtils::m_BagPanel->IsShown());
    EXPECT_FALSE(IsMessageShown());

    MenuWindow(UIUtils::m_BagPanel).SetShown(false);
    RunFor(0.6);
    EXPECT_TRUE(IsMessageShown());
}

TEST_F(DesktopTutorialTest, TheHandPointsAtTheWeaponSlotWhileADragLastsAndBackAtTheBagAfter) {
    ReachTheSwordLesson();
    const SceneObject& hand = *Spotlight().m_Hand;
    // Taken before the drag as the reference for both comparisons: the hand must leave this point
    // and later return to exactly the same one.
    const Vec2 bagSlot = FindFirst<UIBagPlugin>()->m_Content->Child(0)->Position2D();
    EXPECT_EQ(hand.Position2D(), bagSlot);

    // A bare object with this name is all the test supplies to stand for a drag in progress. It is
    // created without a canvas, so the one found below was added while the frames ran.
    const Ref<SceneObject> ghost = SceneObject::Create("Dragee(Clone)");
    RunFor(1.1);
    EXPECT_NE(hand.Position2D(), bagSlot);
    EXPECT_TRUE(ghost->GetComponent<Canvas>());

    Destroy(ghost);
    RunFor(1.1);
    EXPECT_EQ(hand.Position2D(), bagSlot);
}

// The bar is looked up at each test: one that goes away mid-lesson ends the lesson instead of holding it.
TEST_F(DesktopTutorialTest, TheItemBarLessonFollowsTheBarInUse) {
    Start();
    CloseMessage();
    CloseMessage();
    const Ref<UIItembar> bar = FindFirst<UIItembar>();
    ASSERT_TRUE(bar);
    m_Course->Step29();
    RunFor(1.1);
    EXPECT_TRUE(Spotlight().m_Hand->IsActive());

    // Switches the bar off in the middle of the lesson. The hand must go, and the chat must be
    // back, which shows that the lesson ended and did not merely hide its pointer.
    bar->Object().SetActive(false);
    RunFor(1.1);
    EXPECT_FALSE(Spotlight().m_Hand->IsActive());
    EXPECT_TRUE(UIUtils::m_UIChat->Object().IsActive());
}

// Both stand above the dimmer, and the bag reaches down over the skill bar.
TEST_F(DesktopTutorialTest, TheItemBarLessonDrawsTheBagOverTheSkillBarLiftedWithIt) {
    Start();
    CloseMessage();
    CloseMessage();
    m_Course->Step28Bis();
    std::vector<Ref<SceneObject>> lifted;
    for (const Ref<Canvas>& canvas : FindAll<Canvas>(Inactive::Include)) {
        // Inactive objects are searched too, so a lifted part is counted even while it is hidden.
        // Both parts share sorting order 2, so their order in the result is what tells them apart,
        // and the bag is expected last.
        if (canvas->m_SortingOrder == 2 && canvas->Object().GetComponent<TutoUIPart>())
            lifted.push_back(&canvas->Object());
    }
    ASSERT_EQ(lifted.size(), 2u);
    EXPECT_TRUE(lifted.back()->GetComponent<UIBag>());
}

}  // namespace
}  // namespace ebrin
