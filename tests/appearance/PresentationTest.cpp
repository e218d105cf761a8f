/*
 * Checks the display around the players: cameras and their zones, screen scales, fading scenery,
 * signs and speech bubbles, small helper components and scheduled reminders. Most tests spawn
 * their objects from short markup, move something or call a method, and run frames or seconds
 * before they compare positions, colours or sprites. Time matters in many of them, because the
 * components ease, fade or wait instead of changing at once.
 */
#include <gmock/gmock.h>

#include "appearance/cameras/CameraMMO2D.h"
#include "appearance/cameras/CameraMMO2DMap.h"
#include "appearance/cameras/ScreenRules.h"
#include "appearance/cameras/ZoomCamera.h"
#include "appearance/components/Copiers.h"
#include "appearance/fading/FadeObstruction.h"
#include "appearance/reminders/NotificationManager.h"
#include "appearance/views/UIBubbleDialogue.h"
#include "appearance/views/UIOverHeadIcon.h"
#include "engine/content/Content.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Notifications.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/world/Camera.h"
#include "engine/render/world/RenderSystem.h"
#include "engine/render/world/SpriteRenderer.h"
#include "engine/render/world/WorldText.h"
#include "engine/ui/canvas/Canvas.h"
#include "tests/support/PlayerTest.h"
#include "tests/support/UiTest.h"

namespace ebrin {
namespace {

using CameraRulesTest = PlayerTest;

TEST_F(CameraRulesTest, FollowsATargetThatIsNoPlayerAndJumpsOnlyWhenFarAndCalm) {
    const auto camera = Spawn(R"(<object><CameraMMO2D offsetMiddle="0 1"/></object>)")->GetComponent<CameraMMO2D>();
    const auto position = [&] { return camera->Object().Position2D(); };
    camera->target = SceneObject::Create("Avatar");
    camera->target->SetPosition(Vec2(4.9f, -1));
    RunFrames();
    // In one frame the camera covers the distance times 5 times the frame time, so from 0 towards
    // 4.9 it moves 4.9 * 5 * kFrame.
    EXPECT_NEAR(position().x, 4.9 * 5 * kFrame, 1e-4);

    // The target is about to leap some 30 units away, far enough for a jump. The shake has to hold
    // that jump back, so after 0.4 seconds the camera has only crept along.
    camera->ShakeCamera(1, 0.5f, 1);
    camera->target->SetPosition(Vec2(30, 0));
    RunFor(0.4);
    EXPECT_LT(position().x, 6);
    while (position().x < 6) RunFrames();
    // An exact match means a jump, as easing would still be on its way. The jump lands on the
    // target itself, and the offset of 1 upwards is only eased in during the next seconds.
    EXPECT_EQ(position(), Vec2(30, 0));
    RunFor(3);
    EXPECT_NEAR(position().y, 1, 0.01);
}

TEST_F(CameraRulesTest, AnOffsetZoneAnswersTheLocalPlayerAlone) {
    const auto camera = Spawn("<object><Camera/><CameraMMO2D/></object>")->GetComponent<CameraMMO2D>();
    Spawn(
        R"(<object position="10 0"><BoxCollider2D isTrigger="true"/><CameraMMO2DOnCollision m_Offset="0 2"/></object>)");
    // This body stays in the zone all the time. If the zone answered to it, the offset would
    // already be wrong in the first step.
    Spawn(R"(<object position="10 0"><CircleCollider2D/><Rigidbody2D/></object>)");
    const auto hero = SpawnHero().m_Client;
    // Enters the zone at x = 10 and leaves it again, so the offset has to go from 0 to 2 and back.
    for (const auto& [x, offset] : {std::pair(0.0f, 0.0f), {10, 2}, {0, 0}}) {
        hero->Object().SetPosition(Vec2(x, 0));
        RunFor(1);
        EXPECT_EQ(camera->offset, Vec2(0, offset));
    }
}

// The zone counts each collider that enters, and twelve sit on one body. The zoom value may run
// below zero, but the visible area must stay finite and positive.
TEST_F(CameraRulesTest, ACrowdInAZoomZoneCannotCollapseTheView) {
    Screen::SetSize({1000, 600});
    const auto camera = Spawn("<object><Camera/><ZoomCamera/></object>");
    RunFrames();
    Spawn(R"(<object><BoxCollider2D isTrigger="true"/><ScalableCameraOnCollision/></object>)");
    const auto crowd =
        Spawn(R"(<object><Rigidbody2D/><repeat count="12"><object><CircleCollider2D/></object></repeat></object>)");
    RunFrames(2);
    // The value starts at 23 and loses 2 for each collider: 23 - 12 * 2 = -1. The view then stops
    // at one pixel per unit, which shows 1000 by 600 units.
    EXPECT_EQ(camera->GetComponent<ZoomCamera>()->PixelsPerUnit(), -1);
    EXPECT_EQ(Camera::Main()->ViewBounds().Size(), Vec2(1000, 600));

    crowd->SetPosition(Vec2(50, 0));
    RunFrames(2);
    // Leaving must give back exactly what entering took, which would fail if the stored value
    // itself had been limited.
    EXPECT_EQ(camera->GetComponent<ZoomCamera>()->PixelsPerUnit(), 23);
}

TEST_F(CameraRulesTest, TheScreenDecidesTheScales) {
    // Several widths sit at or beside a step. From 1920 to 2000 only the interface scale changes,
    // and 3200 still has scale 3 where 3201 has 4.
    const struct {
        int m_Width, m_Pixels;
        float m_Interface, m_Size;
    } cases[]{{1279, 23, 1, 13.51f}, {1440, 36, 1.4f, 12}, {1600, 45, 1.4f, 10.8f}, {1920, 55, 2, 9},
              {2000, 55, 3, 9},      {3200, 84, 3, 9},     {3201, 84, 4, 9}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.m_Width);
        Screen::SetSize({expected.m_Width, 1080});
        const auto rig = Spawn("<object><Camera/><ZoomCamera/><ScalableCamera/><ScaleCanvasScript/></object>");
        RunFrames();
        EXPECT_EQ(rig->GetComponent<ZoomCamera>()->PixelsPerUnit(), expected.m_Pixels);
        EXPECT_EQ(Canvas::ScaleFactor(), expected.m_Interface);
        EXPECT_NEAR(Camera::Main()->OrthographicSize(), expected.m_Size, 0.01);
        // Removed before the next round, so that Camera::Main finds the new rig and not this one.
        rig->DestroyNow();
    }
}

using SceneryTest = UiTest;

TEST_F(SceneryTest, TheMapCameraStopsAtTheEdgeOfThePicture) {
    const auto camera = Spawn<CameraMMO2DMap>();
    camera->SetMapRenderer(Spawn(R"(<object scale="10"><SpriteRenderer sprite="sprites/views/marks/glow"/></object>)")
                               ->GetComponent<SpriteRenderer>());
    camera->target = Spawn(R"(<object position="1 1"/>)");
    camera->MoveCameraToDestination({40, 2});
    RunFor(1);
    // The picture is scaled to 10 units around the origin and so ends at x = 5. The requested 40
    // is cut to that edge, while 2 lies inside and is kept.
    EXPECT_TRUE(NearlyEqual(camera->Object().Position2D(), Vec2(5, 2)));
    camera->RecenterToPlayer();
    RunFor(1);
    EXPECT_NEAR(camera->Object().Position2D().x, 1, 1e-3);
}

TEST_F(SceneryTest, DecorFadesOnlyWhileItHidesSomeone) {
    Spawn("<object><Camera/></object>");
    const auto fader = Spawn<FadeObstruction>();
    const auto tree = Spawn(R"(<object scale="4"><SpriteRenderer sprite="sprites/views/marks/glow"/>
                                 <FadeOnObstruct m_SpriteRenderer="."/></object>)");
    const auto gone = Spawn("<object><CapsuleCollider2D/></object>");
    const auto walker = Spawn("<object><CapsuleCollider2D/></object>");
    for (const auto& object : {gone, walker}) fader->AddObjectToFadeWith(object->GetComponent<Collider2D>());
    // A registered object that disappears must not disturb the fading for the one that remains.
    gone->Destroy();

    // The tree is centred on the origin. At 1 the walker is behind it and hidden, at 5 it is
    // beyond the picture, and at -1 it stands in front. The second visit to 1 shows that fading
    // works again after a recovery.
    for (const auto& [y, alpha] : {std::pair(0.0f, 1.0f), {1, 0.5f}, {5, 1}, {1, 0.5f}, {-1, 1}}) {
        walker->SetPosition(Vec2(0, y));
        RunFrames(3);
        EXPECT_EQ(tree->GetComponent<SpriteRenderer>()->GetColor().a, alpha) << y;
    }
}

TEST_F(SceneryTest, AMainQuestSignOutranksAPlainOneAndMakesWayForSpeech) {
    const auto npc = Spawn(R"(
        <object>
          <UIBubbleDialogue m_Panel="#panel" m_Text="#panel" m_Bubble="#panel" m_OverHeadIcon="#sign"/>
          <object id="panel"><WorldText/><SpriteRenderer/></object>
          <object id="sign">
            <UIOverHeadIcon m_Icon="." m_SmallArrow="#pointer" m_IconVendor="sprites/views/signs/shop"
                            m_IconMainExclamationMark="sprites/views/signs/main_quest"
                            m_IconQuestionMark="sprites/views/signs/quest_done"/>
            <SpriteRenderer/>
            <object id="pointer"><SpriteRenderer/></object>
          </object>
        </object>)");
    const auto sign = npc->GetComponentInChildren<UIOverHeadIcon>();
    using enum OverHeadIconPreset;
    // The order counts, because each state meets the sign left by the one before. A plain quest
    // giver may not replace the main quest sign, but a finished quest may.
    for (const auto& [preset, name] : {std::pair(Shop, "shop"),
                                       {Respawn, "shop"},
                                       {MainQuestGiver, "main_quest"},
                                       {QuestGiver, "main_quest"},
                                       {QuestFinisher, "quest_done"}}) {
        sign->ChangeState(preset);
        EXPECT_EQ(sign->m_Icon->GetSprite()->Name(), name);
    }

    const auto bubble = npc->GetComponentInChildren<UIBubbleDialogue>();
    bubble->Show("Hello", 5);
    RunFor(1);
    bubble->Show("Hello again", 5);
    // The second text came after 1 second and runs until 6. It is now 5.8, past the end of the
    // first text at 5, which must not close the bubble early. At 6.2 the bubble is gone and the
    // sign returns.
    RunFor(4.8);
    EXPECT_TRUE(bubble->m_Panel->IsActive());
    EXPECT_FALSE(sign->Object().IsActive());
    RunFor(0.4);
    EXPECT_FALSE(bubble->m_Panel->IsActive());
    EXPECT_TRUE(sign->Object().IsActive());
}

TEST_F(SceneryTest, SmallComponentsCopyAndFade) {
    const auto copy = Spawn(R"(<object position="1 1"><CopyPosition y="true"/><WorldText text="x"/>
                                 <TextMeshFadeAlpha delay="0.5" duration="2"/></object>)");
    copy->GetComponent<CopyPosition>()->target = Spawn(R"(<object position="7 8"/>)");
    RunFor(1.5);
    // Only y is copied, so x keeps its own 1.
    EXPECT_EQ(copy->Position2D(), Vec2(1, 8));
    // After the delay of 0.5 seconds, 1 of the 2 seconds of fading has passed, which leaves half
    // of the alpha.
    EXPECT_NEAR(copy->GetComponent<WorldText>()->GetColor().a, 0.5, 0.03);
}

using ReminderTest = PlayerTest;

TEST_F(ReminderTest, SevenAreKeptAheadAndGreetThePlayerOnceThereIsOne) {
    Spawn<NotificationManager>();
    RunFrames();
    ASSERT_EQ(Notifications::Scheduled().size(), 7u);
    // Nobody is playing yet, so the text must do without a name.
    EXPECT_THAT(Notifications::Scheduled().front().m_Text, testing::StartsWith("Come improve"));

    SpawnHero([](Player& player) { player.Experiences().Add({.m_Experience = 71, .m_ExperienceMax = 100}); });
    // The reminders are renewed some time after the player appears, and 61 seconds are enough for
    // it. There must still be seven, so the new ones replace the old.
    RunFor(61);
    const auto& series = Notifications::Scheduled();
    ASSERT_EQ(series.size(), 7u);
    EXPECT_EQ(series.back().m_Text, "Hi Hero, you don't need much to pass your next level!");
    // Rounded to whole days, because a little time passes between the scheduling and this check.
    EXPECT_EQ(std::chrono::round<std::chrono::days>(series.back().m_DeliveryTime - WallClock::LocalNow()).count(), 30);
    // The desktop shows the pictures that the content build packs beside the program.
    for (const std::string& icon : {series.back().m_LargeIcon, series.back().m_SmallIcon}) {
        EXPECT_FALSE(Content::PackagedFile("icons/" + icon + ".png").empty()) << icon;
    }
}

}  // namespace
}  // namespace ebrin
