/*
 * Exercises the main loop: pacing, quitting, drawing, presenting and the delayed building of scene
 * parts. Most tests use a tiny off-screen window and call Step by hand, so that each frame can be
 * examined on its own. Subscriptions to the overlay and to presented frames tell drawing apart
 * from showing, because a picture equal to the last one is not presented.
 */
#include <chrono>

#include <gmock/gmock.h>

#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/render/world/RenderSystem.h"
#include "engine/scene/Find.h"
#include "engine/scene/Register.h"
#include "tests/support/Pictures.h"
#include "tests/support/WorldTest.h"

namespace ebrin {
namespace {

// Asks for the end from within its own update and then counts no further, so a frame run after the
// quit would show as a negative number.
class QuitsAfterFrames : public Component {
public:
    COMPONENT(QuitsAfterFrames, Component, m_FramesLeft)

    void OnUpdate() override {
        if (--m_FramesLeft == 0) Application::Quit();
    }
    void OnQuit() override { m_WasTold = true; }

    int m_FramesLeft = 6;
    bool m_WasTold = false;
};

REGISTER_COMPONENT(QuitsAfterFrames);

TEST(Application, SleepsToItsFrameRateUntilItQuits) {
    Application application({.m_Size{64, 64}});
    Application::SetTargetFrameRate(50);
    const auto quitter = SceneObject::Create("Quitter")->AddComponent<QuitsAfterFrames>();
    const auto start = std::chrono::steady_clock::now();
    application.Run();
    // Six frames at 50 per second have five waits of 20 ms between them, which makes at least 100
    // ms.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));
    EXPECT_EQ(quitter->m_FramesLeft, 0);
    EXPECT_TRUE(quitter->m_WasTold);
}

TEST(Application, ADriverSkipsDrawingAndStillGetsScreenshots) {
    Application application({.m_Size{2, 1}, .m_OffScreen = true});
    int pictures = 0;
    // Draws a white unit square at the mouse, so a picture shows which input had been handled by
    // then. The count shows whether a picture was drawn at all.
    const Subscription overlay = World::Get<RenderSystem>().DrawingOverlay().Subscribe([&](DrawList& list) {
        ++pictures;
        list.AddRect(Rect::FromSize(Input::MousePosition(), Vec2(1)), {});
    });
    application.Step(0.02);
    application.SetDrawing(false);
    // With drawing off, the step must still take in the input, or the screenshot below would show
    // the square in its old place.
    Input::Post(InputEvent::MouseMove({2, 1}));
    application.Step(0.02);
    EXPECT_EQ(pictures, 1);

    application.GetWindow().Resize({3, 2});
    // The screenshot draws afresh at the new size, even with drawing off. The square at (2, 1) is
    // in the top row because y grows upwards.
    EXPECT_EQ(Pictures::ToRows(application.Screenshot()), (Pictures::Rows{"..W", "..."}));
}

TEST(Application, TellsOfAFrameOnlyWhenItReachesTheScreen) {
    Application application({.m_Size{2, 1}, .m_OffScreen = true});
    int presented = 0;
    const Subscription counter = Application::FramePresented().Subscribe([&] { ++presented; });
    application.Step(0.02);
    EXPECT_EQ(presented, 1);
    // The same picture again is not presented, nor anything while nothing is drawn.
    application.Step(0.02);
    application.SetDrawing(false);
    Input::Post(InputEvent::MouseMove({1, 0}));
    application.Step(0.02);
    EXPECT_EQ(presented, 1);
    application.SetDrawing(true);
    // The new square changes the picture, so this frame is presented where a repeated one would
    // not be.
    const Subscription overlay = World::Get<RenderSystem>().DrawingOverlay().Subscribe(
        [](DrawList& list) { list.AddRect(Rect::FromSize({}, Vec2(1)), {}); });
    application.Step(0.02);
    EXPECT_EQ(presented, 2);
}

TEST(Application, BuildsWhatASceneBuildsLaterOnceItsFirstFrameIsShownOrInputComes) {
    Application application({.m_Size{2, 1}, .m_OffScreen = true});
    const auto content = std::make_shared<InlineContent>();
    content->m_Files["maps/Held.xml"] = R"(<scene><object name="front"/><object name="rest" later="true"/></scene>)";
    application.GetWorld().Scenes().AddSource(content);
    // Flipping this between 0 and 1 moves the square, which makes the next picture differ and so
    // be presented.
    int corner = 0;
    const Subscription overlay = World::Get<RenderSystem>().DrawingOverlay().Subscribe([&](DrawList& list) {
        list.AddRect(Rect::FromSize({static_cast<float>(corner), 0}, Vec2(1)), {});
    });
    // Shows the first picture before a scene is loaded, so the steps in loadHeld only repeat it.
    application.Step(0.02);
    // Loads the scene anew and leaves it waiting: its first part stands, and the part marked as
    // later is held back as long as no frame is presented and no input comes. The second load also
    // has to drop the part built after the first.
    const auto loadHeld = [&] {
        application.GetWorld().Scenes().Load("Held");
        for (int frame = 0; frame < 3; ++frame) application.Step(0.02);  // The same picture: none is presented.
        EXPECT_TRUE(FindByName("front"));
        EXPECT_FALSE(FindByName("rest"));
    };

    loadHeld();
    // Input must not meet a half-built scene, so the rest is built within the very step that
    // handles it.
    Input::Post(InputEvent::MouseMove({1, 0}));
    application.Step(0.02);
    EXPECT_TRUE(FindByName("rest")) << "before the input is handled";

    loadHeld();
    corner = 1 - corner;
    // This step presents the changed picture and must not be slowed by the building, which waits
    // for the step after it.
    application.Step(0.02);
    EXPECT_FALSE(FindByName("rest"));
    application.Step(0.02);
    EXPECT_TRUE(FindByName("rest")) << "on the frame after the one presented";

    loadHeld();
    // Without drawing no frame will ever be presented, so waiting for one would hold the rest back
    // for good.
    application.SetDrawing(false);
    application.Step(0.02);
    EXPECT_TRUE(FindByName("rest")) << "once nothing is drawn";
}

}  // namespace
}  // namespace ebrin
