#include <chrono>

#include <gmock/gmock.h>

#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/render/world/RenderSystem.h"
#include "engine/scene/Register.h"
#include "tests/support/Pictures.h"

namespace ebrin {
namespace {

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
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));
    EXPECT_EQ(quitter->m_FramesLeft, 0);
    EXPECT_TRUE(quitter->m_WasTold);
}

TEST(Application, ADriverSkipsDrawingAndStillGetsScreenshots) {
    Application application({.m_Size{2, 1}, .m_OffScreen = true});
    int pictures = 0;
    const Subscription overlay = World::Get<RenderSystem>().DrawingOverlay().Subscribe([&](DrawList& list) {
        ++pictures;
        list.AddRect(Rect::FromSize(Input::MousePosition(), Vec2(1)), {});
    });
    application.Step(0.02);
    application.SetDrawing(false);
    Input::Post(InputEvent::MouseMove({2, 1}));
    application.Step(0.02);
    EXPECT_EQ(pictures, 1);

    application.GetWindow().Resize({3, 2});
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
    const Subscription overlay = World::Get<RenderSystem>().DrawingOverlay().Subscribe(
        [](DrawList& list) { list.AddRect(Rect::FromSize({}, Vec2(1)), {}); });
    application.Step(0.02);
    EXPECT_EQ(presented, 2);
}

}  // namespace
}  // namespace ebrin
