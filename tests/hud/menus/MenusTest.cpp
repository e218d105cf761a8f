/*
 * Loads the packed interface with a spawned hero and checks how menus, windows and status widgets
 * share the screen. The layout tests open windows through the side bar, which narrows the play
 * screen, then compare world rectangles of objects looked up by name. Rectangles are current only
 * after a layout pass, so these tests rebuild the layout or run frames between a change and a
 * measurement. The remaining tests set client, server or device state directly and read back the
 * texts, flags and camera size that result. The countdown test at the end needs no interface and
 * calls a static function.
 */
#include "engine/platform/Device.h"
#include "engine/render/world/Camera.h"
#include "engine/scene/Find.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/UiRect.h"
#include "foundation/catalogues/ScriptableSkillsTree.h"
#include "hud/layout/UIGUICamera.h"
#include "hud/menu/UIFullMenu.h"
#include "hud/menu/UIMenu.h"
#include "hud/menu/UISideBar.h"
#include "hud/menu/UISideMenu.h"
#include "hud/registry/UIUtils.h"
#include "hud/spellbook/UIMenuSkillSlot.h"
#include "hud/spellbook/UIMenuSkills.h"
#include "hud/status/Counters.h"
#include "hud/status/DeviceStatus.h"
#include "hud/status/Minimaps.h"
#include "tests/support/HudTest.h"
#include "world/spells/SpellVisual.h"

namespace ebrin {
namespace {

class MenusTest : public HudTest {
protected:
    // The interface is loaded before the hero spawns, and two frames run so that the tests start
    // from widgets that have already been updated with a hero present.
    MenusTest() {
        m_Packed.LoadInterface();
        m_Hero = SpawnHero();
        RunFrames(2);
    }

    // Measures the object that carries the UIGUICamera. Its width is what the side bar takes from,
    // so the tests compare it before, during and after a window is shown.
    static float PlayScreenWidth() { return UiRect::Of(UIUtils::m_UIGUICamera->Object()).Size().x; }

    Twins<Player> m_Hero;
};

// Showing a second window replaces the first, and the width taken from the play screen is that of
// the window now held, not the sum of both.
TEST_F(MenusTest, TheSideBarHoldsOneWindowAndNarrowsThePlayScreenByIt) {
    UISideBar& bar = *UIUtils::m_Menu->m_SideBar;
    const Ref<SceneObject> menu = Named("SideMenu")->FindDescendant("frame");
    const Ref<SceneObject> other = UIUtils::m_MainMenu;
    const float whole = PlayScreenWidth();

    bar.ShowSideBar(menu);
    bar.ShowSideBar(other);
    // By now the bar holds the other window. Hiding the replaced one must not give back the width
    // that the current one takes up.
    bar.HideSideBarDirect(menu);
    EXPECT_FALSE(menu->IsActive());
    EXPECT_EQ(PlayScreenWidth(), whole - UiRect::Of(*other).Size().x);
    bar.HideSideBarDirect(other);
    EXPECT_EQ(PlayScreenWidth(), whole);

    // With a share of 0.25 the play screen keeps three quarters of its width, whatever the
    // window's own size. The result is read after a second, unlike the direct calls above, whose
    // effect is checked at once.
    bar.ShowSideBar(other, 0.25f, false);
    RunFor(1);
    EXPECT_EQ(PlayScreenWidth(), whole * 0.75f);
    bar.HideSideBar();
    RunFor(1);
    EXPECT_FALSE(other->IsActive());
    EXPECT_EQ(PlayScreenWidth(), whole);
}

TEST_F(MenusTest, TheTopRightGroupKeepsClearOfTheTargetFrameAndOfTheWindowsAtTheRight) {
    UISideBar& bar = *UIUtils::m_Menu->m_SideBar;
    // The tracker's panel is switched on by hand so that the group at the top right has it to
    // avoid as well.
    Named("QuestTracker")->FindDescendant("panel")->SetActive(true);
    const Rect frame = UiRect::Of(*Named("TargetFrame")).WorldRect();
    // Its menu button stands out to the right, where the daily sign docks.
    const float reach = UiRect::Of(*Named("TargetFrame")->FindDescendant("dock_beside")).WorldRect().m_Max.x;
    const Rect target{frame.m_Min, {reach, frame.m_Max.y}};
    // Looks the rectangle up afresh on each call, because opening a window moves these objects. A
    // value kept from before a change would be out of date.
    const auto at = [](std::string_view name) { return UiRect::Of(*Named(name)).WorldRect(); };
    // Compares three parts of the group with three neighbours, nine pairs for a call. The argument
    // serves only to name the open window in a failure message.
    const auto expectClear = [&](std::string_view shown) {
        const Rect tracker = UiRect::Of(*Named("QuestTracker")->FindDescendant("panel")).WorldRect();
        for (const std::string_view part : {"Status", "HelpButton", "MenuOpener"}) {
            for (const Rect& other : {target, at("Minimap"), tracker}) {
                EXPECT_FALSE(at(part).Overlaps(other)) << part << " with " << shown;
            }
        }
        // The group must not solve a lack of room by pushing its own neighbouring parts over one
        // another.
        EXPECT_FALSE(at("HelpButton").Overlaps(at("MenuOpener")) || at("Status").Overlaps(at("HelpButton"))) << shown;
    };

    // Kept from before the first window opens, to prove at the end that the group returns to
    // exactly the same place and size.
    const Rect wide = at("Status");
    expectClear("none");
    for (const std::string_view window : {"SideMenu", "Loot", "Dialogue", "PlayerMenu"}) {
        const Ref<SceneObject> held = Named(window)->FindDescendant("frame");
        bar.ShowSideBar(held);
        // Only the layout that comes before drawing, as when a message opens the window.
        UiRect::Of(UIUtils::m_UIGUICamera->Object()).RebuildLayout();
        expectClear(window);
        bar.HideSideBarDirect(held);
    }
    // The last window has just been hidden, so a frame has to pass before the rectangle can be
    // compared with the one from the start.
    RunFrames(1);
    EXPECT_EQ(at("Status"), wide);

    // These two windows are activated directly and not handed to the side bar, so here the group
    // has to be clear of them without a side window being opened.
    for (const std::string_view name : {"Friends", "Guild"}) {
        const Ref<SceneObject> window = Named("Windows")->FindDescendant(name)->FindDescendant("panel");
        window->SetActive(true);
        RunFrames(1);
        // The title's parent is measured apart from the panel, so a banner that reaches past the
        // panel's edge is covered too.
        const Rect banner = UiRect::Of(*window->FindDescendant("title")->Parent()).WorldRect();
        for (const std::string_view part : {"Status", "HelpButton", "MenuOpener"}) {
            EXPECT_FALSE(at(part).Overlaps(UiRect::Of(*window).WorldRect()) || at(part).Overlaps(banner))
                << part << " with " << name;
        }
        // Hidden again before the next round, so that the two windows are tested one at a time.
        window->SetActive(false);
    }
}

TEST_F(MenusTest, TheBarsAtTheBottomStayOnThePlayScreenAndClearOfTheSideWindow) {
    UISideBar& bar = *UIUtils::m_Menu->m_SideBar;
    const auto at = [](std::string_view name) { return UiRect::Of(*Named(name)).WorldRect(); };
    for (const std::string_view window : {"", "SideMenu", "Loot", "Dialogue", "PlayerMenu"}) {
        // When no name is given, held stays null and the docks are checked without opening a side
        // window. The later uses of held are guarded for that reason.
        const Ref<SceneObject> held = window.empty() ? nullptr : Named(window)->FindDescendant("frame");
        if (held) bar.ShowSideBar(held);
        UiRect::Of(UIUtils::m_UIGUICamera->Object()).RebuildLayout();
        // Measured inside the loop and after the rebuild, since the side bar changes the play
        // screen's width with the window it holds.
        const Rect playScreen = UiRect::Of(UIUtils::m_UIGUICamera->Object()).WorldRect();
        const Rect items = at("ItemDock");
        for (const Rect& other : {at("SkillDock"), at("ShortCutBar")}) EXPECT_FALSE(items.Overlaps(other)) << window;
        for (const std::string_view name : {"ItemDock", "SkillDock", "ShortCutBar"}) {
            const Rect dock = at(name);
            // The intersection equals the dock only if the whole dock lies inside the play screen.
            // A plain overlap test would also pass for a dock that is partly cut off.
            EXPECT_EQ(dock.Intersection(playScreen), dock) << name << " with " << window;
            // The window's frame stands a little way into the play screen.
            if (held) {
                // Asks for a shared area, so a dock whose edge merely touches the window's frame
                // still passes.
                EXPECT_FALSE(dock.Intersection(UiRect::Of(*held).WorldRect()).HasArea()) << name << " with " << window;
            }
        }
        if (held) bar.HideSideBarDirect(held);
    }
}

// A player may queue for the arena from inside the vault.
TEST_F(MenusTest, TheDungeonCountersAndTheArenaQueueKeepClearOfEachOtherAndOfTheTopOfTheScreen) {
    UISideBar& bar = *UIUtils::m_Menu->m_SideBar;
    // Without a part this gives the rectangle of the named object itself, otherwise that of the
    // descendant. The part must exist, as the result of the search is dereferenced.
    const auto at = [](std::string_view name, std::string_view part = {}) {
        const Ref<SceneObject> holder = Named(name);
        return UiRect::Of(part.empty() ? *holder : *holder->FindDescendant(part)).WorldRect();
    };
    const std::pair<std::string_view, std::string_view> shown[] = {
        {"DungeonCounters", "panel"}, {"DungeonRun", "counters"}, {"ArenaQueue", "panel"}};
    // The three panels are active at the same time, which is the most crowded case, and the party
    // button and quest tracker join them as further obstacles.
    for (const auto& [name, part] : shown) Named(name)->FindDescendant(part)->SetActive(true);
    Named("PartyButton")->SetActive(true);
    Named("QuestTracker")->FindDescendant("panel")->SetActive(true);

    for (const std::string_view window : {"", "SideMenu", "Loot", "Dialogue", "PlayerMenu"}) {
        const Ref<SceneObject> held = window.empty() ? nullptr : Named(window)->FindDescendant("frame");
        if (held) bar.ShowSideBar(held);
        UiRect::Of(UIUtils::m_UIGUICamera->Object()).RebuildLayout();
        const Rect playScreen = UiRect::Of(UIUtils::m_UIGUICamera->Object()).WorldRect();
        // Runs from the lower left corner of the target frame to the upper right corner of the
        // dock beside it, so whatever docks there is kept clear as well.
        const Rect target{at("TargetFrame").m_Min, at("TargetFrame", "dock_beside").m_Max};
        const Rect others[] = {target,           at("PartyButton"), at("PlayerFrame"),
                               at("Party"),      at("Minimap"),     at("Status"),
                               at("HelpButton"), at("MenuOpener"),  at("QuestTracker", "panel")};
        for (std::size_t i = 0; i < std::size(shown); ++i) {
            const Rect panel = at(shown[i].first, shown[i].second);
            // Equality demands that the panel lies wholly inside the play screen, which also keeps
            // it from running off the top.
            EXPECT_EQ(panel.Intersection(playScreen), panel) << shown[i].first << " with " << window;
            for (const Rect& other : others)
                EXPECT_FALSE(panel.Overlaps(other)) << shown[i].first << " with " << window;
            // Starting at i + 1 compares each pair once and no panel with itself: 0 with 1, 0 with
            // 2, then 1 with 2.
            for (std::size_t j = i + 1; j < std::size(shown); ++j) {
                EXPECT_FALSE(panel.Overlaps(at(shown[j].first, shown[j].second)))
                    << shown[i].first << " with " << window;
            }
        }
        if (held) bar.HideSideBarDirect(held);
    }
}

TEST_F(MenusTest, ALockedMenuHasNoButtonAndNoTab) {
    // Set before both menus are shown, so that they are opened with the lock already in place.
    Utils::m_MenuEnable[eMenuType::Skills] = false;
    UIUtils::m_Menu->m_SideMenu->Show();
    UIUtils::m_UIFullMenu->Show();
    RunFrames(1);
    for (const char* holder : {"SideMenu", "FullMenu"}) {
        EXPECT_FALSE(Named(holder)->FindDescendant("skills")->IsActiveInHierarchy()) << holder;
        // The bag entry is the counterproof: it shows that the menu itself is visible, so a
        // missing skills entry is due to the lock and not to a hidden parent.
        EXPECT_TRUE(Named(holder)->FindDescendant("bag")->IsActiveInHierarchy()) << holder;
    }
}

TEST_F(MenusTest, TheSpellBookSkipsWhatABrokenCatalogueLacks) {
    // First the book has to open with no catalogue whatever. The tree is supplied further down
    // while the book is already showing.
    ScriptableSkillsTree::m_Cache = nullptr;
    UIMenuSkills& book = *UIUtils::m_SkillsPanel;
    book.Show();
    RunFrames(2);

    const auto spell = std::make_shared<SpellVisual>();
    spell->m_Id = 900;
    spell->m_CastTime = 1250;
    SpellVisual::AddSpellVisualToSpell(spell);
    const auto tree = std::make_shared<ScriptableSkillsTree>();
    // Spell 901 is not registered in this test and stands first in the Bow list, ahead of two
    // entries for 900, so an entry that cannot be resolved must not stop those after it.
    tree->m_SkillTree = {{eSpecType::None, {{900, 0}}}, {eSpecType::Bow, {{901, 0}, {900, 9}, {900, 3}}}};
    ScriptableSkillsTree::m_Cache = tree;
    book.RefreshSpells();
    RunFrames(2);

    Click(*book.content->Child(39));
    EXPECT_EQ(book.m_CurrentSpellID, 900u);
    // A cast time of 1250 appears as 1.2 with a double quote mark: thousands become whole units,
    // and one decimal is shown.
    EXPECT_EQ(book.Object().FindDescendant("cast_time")->Child(1)->GetComponent<Text>()->GetText(), "1.2\"");
}

TEST_F(MenusTest, StatusWidgetsFollowTheServerAndTheDevice) {
    m_Hero.m_Server->TargetUpdateUIBossKill(1, 3, 10);
    // This update ends in a 0 where the first had 10. The text read below must still be the first
    // one's 3/10.
    m_Hero.m_Server->TargetUpdateUIBossKill(2, 7, 0);
    Sync();
    EXPECT_EQ(Named("DungeonCounters")->FindDescendant("bosses")->GetComponentInChildren<Text>()->GetText(), "3/10");

    Device::SetBatteryLevel(0.2f);
    // Called directly, so the test does not depend on when the widget would next read the battery.
    // A level of 0.2 already counts as low.
    FindFirst<UIBattery>()->UpdateBatteryPct();
    EXPECT_TRUE(Named("Status")->FindDescendant("low")->IsActiveInHierarchy());
    EXPECT_FALSE(Named("Status")->FindDescendant("charge")->IsActive());
}

TEST_F(MenusTest, TheMinimapZoomsByStepsThatStayWithinItsBounds) {
    Show(R"(<object><object id="camera"><Camera target="Window" orthographicSize="36"/></object>
                    <UIMiniMap MiniMapCamera="#camera"/></object>)");
    UIMiniMap& zoom = *FindFirst<UIMiniMap>();
    Camera& camera = *Named<Camera>("camera");

    // A step changes the size by 6: 38 becomes 32 and 82 becomes 88. At 36 and 84 the step is left
    // out entirely, not shortened to reach the nearest allowed size.
    const std::tuple<float, void (UIMiniMap::*)(), float> cases[] = {{36, &UIMiniMap::Zoom, 36},
                                                                     {38, &UIMiniMap::Zoom, 32},
                                                                     {84, &UIMiniMap::Unzoom, 84},
                                                                     {82, &UIMiniMap::Unzoom, 88}};
    for (const auto& [before, step, after] : cases) {
        // The size is set anew for each case, so no case builds on the result of the one before.
        camera.SetOrthographicSize(before);
        (zoom.*step)();
        EXPECT_EQ(camera.OrthographicSize(), after) << before;
    }
}

TEST(BonusCountdown, ShowsItsLargestFieldOrAllOfThem) {
    // With true, only the largest field that is not zero appears. 59.5 loses its fraction, 125 is
    // 2 minutes and 5 seconds and gives 02m, and -125 gives the same because the sign is dropped.
    // 90000 seconds are 25 hours, and whole days are left out, hence 01h.
    const std::pair<double, const char*> cases[] = {{59.5, "59s"}, {125, "02m"}, {-125, "02m"}, {90000, "01h"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(UINextBonusTimer::Countdown(seconds, true), text);
    // 90061 seconds are 25 hours, 1 minute and 1 second. The day is dropped here too, leaving one
    // of each field.
    EXPECT_EQ(UINextBonusTimer::Countdown(90061, false), "01:01:01");
}

}  // namespace
}  // namespace ebrin
