/*
 * Plays through what the hero sees on the play screen: respawn panel, area banner, achievement
 * toast, low health edge, borrowed skill bar, joystick, dragged windows and tooltips. Tests that
 * need the full interface call Enter and then steer the server's player, whose messages and values
 * reach the client through Sync or Deliver. Time is advanced by hand with RunFor, so fades and
 * delays are checked at chosen moments. Two tests build a small scene of their own instead and
 * send it pointer input.
 */
#include "engine/net/Network.h"
#include "engine/platform/Device.h"
#include "engine/render/Screen.h"
#include "engine/scene/Find.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/UiRect.h"
#include "foundation/controls/Controls.h"
#include "hud/layout/UIGUICamera.h"
#include "hud/menu/MenuWindow.h"
#include "hud/registry/UIUtils.h"
#include "hud/skills/UIOpenSkillBar.h"
#include "hud/slots/UIShowToolTip.h"
#include "tests/support/HudTest.h"

namespace ebrin {
namespace {

class PlayScreenTest : public HudTest {
protected:
    // A method and not the constructor, so that a test can set the screen size first. The platform
    // is set before the interface is loaded for the same reason: both have to be known by then.
    void Enter(DevicePlatform platform = DevicePlatform::WindowsPlayer) {
        Device::SetPlatform(platform);
        m_Packed.LoadInterface();
        m_Server = SpawnHero().m_Server;
        Sync();
    }

    static SceneObject& Part(std::string_view window, std::string_view part) {
        return *Named(window)->FindDescendant(part);
    }
    static bool IsShown(std::string_view window, std::string_view part) {
        return Part(window, part).IsActiveInHierarchy();
    }
    // Reads the first text on the part or below it, so a part may be a container around its label.
    static std::string TextOf(std::string_view window, std::string_view part) {
        return Part(window, part).GetComponentInChildren<Text>()->GetText();
    }

    /// With the key's label, which stands out above each slot.
    void ExpectBorrowedSkillsClearOfTheBook() {
        SceneObject& book = *Named("SpellBook");
        book.SetActive(true);
        // The book is made active first, then takes over the skill bar. One frame lets the slots
        // reach their places before they are measured.
        book.GetComponent<UIOpenSkillBar>()->OpenSkillBar();
        RunFrames(1);
        const Rect window = UiRect::Of(Part("SpellBook", "frame")).WorldRect();
        for (const std::string_view slot : {"slot0", "slot1", "slot2", "slot3", "slot4"}) {
            SceneObject& borrowed = *Part("SpellBook", "bar").FindDescendant(slot);
            EXPECT_FALSE(UiRect::Of(borrowed).WorldRect().Overlaps(window)) << slot;
            SceneObject& key = *borrowed.FindDescendant("key");
            // A label that is not shown cannot cover anything, so its rectangle counts only while
            // it is visible.
            EXPECT_FALSE(key.IsActiveInHierarchy() && UiRect::Of(key).WorldRect().Overlaps(window)) << slot;
        }
    }

    Ref<Player> m_Server;
};

TEST_F(PlayScreenTest, TheDeadCountDownUnlessTheServerSaysWhyNot) {
    Enter();
    // The hero is still alive, so a refusal from the server must not bring up the panel.
    m_Server->TargetCantRespawn("Too early");
    Sync();
    EXPECT_FALSE(IsShown("Respawn", "panel"));

    m_Server->m_Health = 0;
    // With 2.9 seconds to go the timer reads 2: the fraction is cut off, not rounded up.
    m_Server->m_RespawnTimeEnd = static_cast<float>(Network::Time() + 2.9);
    Sync();
    EXPECT_EQ(TextOf("Respawn", "timer"), "2");
    EXPECT_FALSE(IsShown("Respawn", "respawn"));
    // Distance from the bottom of the part to the bottom of the panel's frame. The layout is
    // rebuilt first because swapping timer and message changes the frame's height.
    const auto gapBelow = [](std::string_view part) {
        UiRect::Of(UIUtils::m_UIGUICamera->Object()).RebuildLayout();
        return UiRect::Of(Part("Respawn", part)).WorldRect().m_Min.y -
               UiRect::Of(Part("Respawn", "frame")).WorldRect().m_Min.y;
    };
    const float gapBelowTimer = gapBelow("timer");

    // The reason takes the countdown's place, and the panel closes up under it.
    m_Server->TargetCantRespawn("The boss still stands");
    Sync();
    EXPECT_EQ(TextOf("Respawn", "message"), "The boss still stands");
    EXPECT_FALSE(IsShown("Respawn", "timer"));
    EXPECT_FALSE(IsShown("Respawn", "respawn"));
    // An equal gap means that no empty space is left where the countdown stood.
    EXPECT_FLOAT_EQ(gapBelow("message"), gapBelowTimer);
    // Lifts the refusal, and the countdown resumes from the same end time.
    m_Server->TargetActivateRespawn();
    Sync();
    EXPECT_EQ(TextOf("Respawn", "timer"), "2");

    // Three seconds take the clock past the 2.9 set above, after which the button is there to be
    // clicked.
    RunFor(3);
    Click(Part("Respawn", "respawn"));
    // Counts this one command, since the queue has not been emptied before and may hold others.
    EXPECT_EQ(std::ranges::count(TakeCommands(), "CmdRespawn"), 1);
}

TEST_F(PlayScreenTest, AnAreasBannerFadesToALabelUntilThatAreaIsLeft) {
    Enter();
    m_Server->TargetEnterInArea(7, "Meadow", 0, false, false);
    Sync();
    EXPECT_FALSE(IsShown("Area", "difficulty"));
    RunFor(3.2);
    // After 3.2 seconds the banner has begun to fade but need not be gone.
    EXPECT_LT(Part("Area", "banner").GetComponent<CanvasGroup>()->m_Alpha, 1);

    m_Server->TargetEnterInArea(9, "Vault", 3, false, true);
    // The exit from area 7 comes after the entry into 9, as when areas adjoin. It must not remove
    // the banner of the new area, which has to be back at full strength.
    m_Server->TargetExitArea(7);
    Sync();
    EXPECT_EQ(Part("Area", "banner").GetComponent<CanvasGroup>()->m_Alpha, 1);
    // The third argument of the entry is the difficulty, drawn as that number of children. With 0,
    // as for the meadow, the part is hidden.
    EXPECT_EQ(Part("Area", "difficulty").ChildCount(), 3);
    RunFor(4);
    EXPECT_FALSE(IsShown("Area", "banner"));
    EXPECT_TRUE(IsShown("Area", "label"));
    EXPECT_EQ(TextOf("Area", "label"), "Vault");

    m_Server->TargetExitArea(9);
    Sync();
    EXPECT_FALSE(IsShown("Area", "label"));
}

TEST_F(PlayScreenTest, AnAchievementEarnedOnEnteringAnAreaWaitsForTheAreasBanner) {
    Enter();
    SceneObject& toast = Part("AchievementToast", "panel");
    // Both messages are sent before one Deliver, in either order, because the toast must give way
    // to the banner whichever was first.
    for (const bool earnedFirst : {false, true}) {
        if (earnedFirst) m_Server->TargetShowAchivementText("Explorer");
        m_Server->TargetEnterInArea(7, "Meadow", 0, false, true);
        if (!earnedFirst) m_Server->TargetShowAchivementText("Explorer");
        Deliver();

        bool toasted = false;
        // 160 steps of 0.05 seconds cover 8 seconds, long enough for the banner to pass and the
        // toast to follow.
        for (int frame = 0; frame < 160; ++frame) {
            RunFor(0.05);
            if (!toast.IsActiveInHierarchy()) continue;
            toasted = true;
            if (!IsShown("Area", "banner")) continue;
            UiRect::Of(UIUtils::m_UIGUICamera->Object()).RebuildLayout();
            const Rect banner = UiRect::Of(Part("Area", "banner")).WorldRect();
            EXPECT_FALSE(UiRect::Of(toast).WorldRect().Overlaps(banner)) << earnedFirst << " at frame " << frame;
        }
        // Without this check a toast that failed to appear would pass the loop above.
        EXPECT_TRUE(toasted) << earnedFirst;
        EXPECT_EQ(TextOf("AchievementToast", "title"), "Explorer");
        // The toast must be gone before the second round, or it would be taken for the next one.
        RunFor(5);
        EXPECT_FALSE(toast.IsActiveInHierarchy()) << earnedFirst;
    }
}

// Titles sit at different heights: the bag's near the top, a smaller window's lower down.
TEST_F(PlayScreenTest, AnAchievementWaitsForTheWindowWhoseTitleItWouldHide) {
    Enter();
    SceneObject& toast = Part("AchievementToast", "panel");
    for (const AnyRef& window : {AnyRef(UIUtils::m_BagPanel), AnyRef(UIUtils::m_UIGuildPanel)}) {
        for (const bool earnedFirst : {false, true}) {
            if (earnedFirst) m_Server->TargetShowAchivementText("Collector");
            Deliver();
            MenuWindow(window).SetShown(true);
            if (!earnedFirst) m_Server->TargetShowAchivementText("Collector");
            Deliver();
            // For one second, 20 steps of 0.05, the window stays open and the toast has to hold
            // back.
            for (int frame = 0; frame < 20; ++frame) {
                UiRect::Of(UIUtils::m_UIGUICamera->Object()).RebuildLayout();
                RunFor(0.05);
                EXPECT_FALSE(toast.IsActiveInHierarchy()) << earnedFirst << " at frame " << frame;
            }
            MenuWindow(window).SetShown(false);
            // A single short step is enough: the toast waits for the window to close, not for a
            // fixed time.
            RunFor(0.05);
            EXPECT_TRUE(toast.IsActiveInHierarchy()) << earnedFirst;
            EXPECT_EQ(TextOf("AchievementToast", "title"), "Collector");
            RunFor(5);
        }
    }
}

TEST_F(PlayScreenTest, TheScreensEdgePulsesWithinTheBandOfTheHealthLeft) {
    Enter();
    const struct {
        std::uint32_t m_Health;
        float m_Faintest, m_Strongest;
    } bands[] = {{50, 0.1f, 0.25f}, {35, 0.35f, 0.6f}, {10, 1, 1}, {51, 0, 0}};
    for (const auto& band : bands) {
        m_Server->m_Health = band.m_Health;
        Sync();
        RunFor(3);
        const float alpha = Named<CanvasGroup>("LowLife")->m_Alpha;
        // The three seconds let the alpha settle into the new band. The slack of 0.011 allows for
        // a value just outside its limits.
        EXPECT_GE(alpha, band.m_Faintest - 0.011f) << band.m_Health;
        EXPECT_LE(alpha, band.m_Strongest + 0.011f) << band.m_Health;
    }
}

TEST_F(PlayScreenTest, TheSkillsThatTheSpellBookBorrowsStandClearOfIt) {
    // The size has to be set before Enter, which loads the interface and spawns the hero.
    Screen::SetSize({1280, 720});
    Enter();
    ExpectBorrowedSkillsClearOfTheBook();
}

TEST_F(PlayScreenTest, OnAPhoneTheSkillsThatTheSpellBookBorrowsStandClearOfIt) {
    Screen::SetSize({2340, 1080});
    Enter(DevicePlatform::Android);
    ExpectBorrowedSkillsClearOfTheBook();
}

TEST_F(PlayScreenTest, TheJoystickComesToTheThumbAndSprintsAtItsRim) {
    Enter(DevicePlatform::Android);
    const Vec2 home = CenterOf(Part("Joystick", "base"));
    // The finger lands away from the centre of the base, so the pushes below are right only if the
    // base has moved under it.
    const Vec2 thumb = home + Vec2(30, 20);
    // A fifth of the base's width is the travel that counts as a full push, so push takes its
    // distance in these units.
    const float rim = UiRect::Of(Part("Joystick", "base")).WorldRect().Size().x / 5;
    const auto push = [&](float right) {
        Send({InputEvent::FingerMove(0, thumb + Vec2(right * rim, 0))});
        Commands sent = TakeCommands();
        // Keeps CmdSprint and CmdUnSprint, which both end in Sprint, and drops the other commands
        // that moving sends.
        std::erase_if(sent, [](const std::string& command) { return !command.ends_with("Sprint"); });
        return sent;
    };

    Send({InputEvent::FingerDown(0, thumb)});
    EXPECT_EQ(push(0.5f), Commands{});
    EXPECT_NEAR(Controls::m_JoystickDirection.x, 0.5, 0.01);
    EXPECT_EQ(push(2), Commands{"CmdSprint"});

    // Neither a half push nor the centre may turn into a walk downwards as the sprint ends.
    m_Server->m_SpeedState = eSpeedState::Sprinting;
    Sync();
    EXPECT_EQ(push(0.5f), Commands{"CmdUnSprint"});
    // The server's state is still sprinting, so the direction stays a full push to the right
    // although the thumb is halfway.
    EXPECT_EQ(Controls::m_JoystickDirection, Vec2(1, 0));
    push(0);
    EXPECT_EQ(Controls::m_JoystickDirection, Vec2(0));

    push(1);
    Send({InputEvent::FingerUp(0, thumb)});
    EXPECT_EQ(Controls::m_JoystickDirection, Vec2(0));
    // Lifting the finger both stops the movement and sends the base back to where it was at the
    // start.
    EXPECT_EQ(CenterOf(Part("Joystick", "base")), home);
}

TEST_F(PlayScreenTest, AWindowIsCarriedNoFurtherThanItsParentsEdge) {
    Show(R"(<object id="room" size="600 400">
              <object id="window" size="100 100"><UIDragAndDropMenu m_ParentRT="#room" m_MyRect="."/></object>
            </object>)");
    Drag(CenterOf(*Named("window")), {0, CenterOf(*Named("window")).y});
    // Local positions count from the centre of the room, whose left edge is at -300. Half the
    // window's width is 50, and 2.5 more are kept free, which gives -247.5.
    EXPECT_EQ(Vec2(Named("window")->LocalPosition()), Vec2(52.5f - 300, 0));
}

TEST_F(PlayScreenTest, ATooltipWaitsForThePointerToRest) {
    Show(
        R"(<text id="tip" anchor="top"/><object id="slot" size="64 64"><UIShowToolTip tooltipPrefab="#tip" text="A sword"/></object>)");
    const Ref<UIShowToolTip> slot = Named<UIShowToolTip>("slot");
    for (const double rest : {0.3, 0.6}) {
        Send({InputEvent::MouseMove(CenterOf(slot->Object()))});
        RunFor(rest);
        // One comparison serves both rounds: after 0.3 seconds there must be no tooltip, after 0.6
        // it must be there with its text.
        EXPECT_EQ(slot->current && slot->current->GetComponent<Text>()->GetText() == "A sword", rest > 0.5);
        Send({InputEvent::MouseMove({0, 0})});
        RunFor(1);
        EXPECT_FALSE(slot->current);
    }
}

}  // namespace
}  // namespace ebrin
