/*
 * Runs the game loop and carries finished pictures to the window. Run times the frames and calls
 * Step, which pumps events, feeds input and steps the world. While drawing is on, the render
 * system hands its picture to Show, which presents it and then does what must wait for a frame on
 * the screen. The static setters write only to loopRequests, which the loop reads when it gets
 * there.
 */
#include "engine/platform/Application.h"

#include <chrono>
#include <utility>

#include "engine/core/ProcessState.h"
#include "engine/core/Wakeup.h"
#include "engine/input/Input.h"
#include "engine/platform/Folders.h"
#include "engine/render/Cursor.h"
#include "engine/render/world/RenderSystem.h"

namespace ebrin {
namespace {

constexpr int kDefaultFrameRate = 60;
constexpr char kForeseenPicturesFile[] = "foreseen-pictures";
constexpr char kForeseenBundlesFile[] = "foreseen-bundles";

// Show clears m_ForgetUndrawn and m_RememberShown as it acts on them. The others hold until they
// are set again or the process state is reset.
struct LoopRequests {
    bool m_Quit = false;
    int m_FrameRate = kDefaultFrameRate;
    bool m_KeepDisplayAwake = false;
    bool m_ForgetUndrawn = false;
    bool m_RememberShown = false;
} loopRequests;

ON_PROCESS_RESET(loopRequests = {}; Application::FramePresented().DisconnectAll());

}  // namespace

// Members are made in the order of their declaration, so m_Window exists before m_Foreseen, whose
// callback uses it.
Application::Application(const WindowOptions& options)
    : m_ForeseenBundles(Folders::Data() / kForeseenBundlesFile),
      m_Window(options),
      m_Foreseen(Folders::Data() / kForeseenPicturesFile,
                 [this](const Texture& texture) { m_Window.DecodeAhead(texture); }) {
    SetDrawing(true);
}

void Application::Run() {
    using Clock = std::chrono::steady_clock;
    // Worked out anew at each call, so that a changed frame rate counts from the next wait.
    const auto period = [] { return Clock::duration(std::chrono::seconds(1)) / TargetFrameRate(); };
    Clock::time_point due = Clock::now();
    // Lets the first frame last one period instead of no time at all.
    Clock::time_point previous = due - period();
    for (;;) {
        const Clock::time_point now = Clock::now();
        if (!Step(std::chrono::duration<double>(now - previous).count())) break;
        // With a period of 20 ms, a frame due at 100 and done at 110 puts the next at 120. Done at
        // 150, it puts the next at 150.
        previous = now;
        // Counted from when the frame was due, so that oversleeping does not add up. A late frame is not made up for.
        due = std::max(due + period(), Clock::now());
        // What the game waits for, such as the pictures of a frame held back, is taken at once. The frames then go on
        // from this one, so that none is left out.
        if (Wakeup::WaitUntil(due)) due = Clock::now();
    }
    m_World.NotifyQuit();
}

bool Application::Step(double seconds) {
    // A closed window still gets the rest of this frame, and Step then returns false.
    if (!m_Window.PumpEvents()) Quit();
    Input::BeginFrame(static_cast<float>(seconds));
    if (!Input::Events().empty()) m_World.Scenes().ReleaseLaterParts();
    m_World.Step(seconds);
    m_Window.KeepDisplayAwake(KeepsDisplayAwake());
    return !IsQuitting();
}

void Application::SetDrawing(bool drawing) {
    // Without drawing no frame would be shown to release the later parts, so they are not held.
    m_World.Scenes().HoldLaterParts(drawing);
    World::Get<RenderSystem>().SetOutput(drawing ? [this](DrawList& picture) { Show(picture); }
                                                 : RenderSystem::Output());
}

void Application::Show(DrawList& picture) {
    // Leaves before the requests are taken, so they wait for a later picture.
    if (m_Window.IsMinimised()) return;
    m_Window.ShowSystemCursor(!Cursor::Current());
    // Drawn before textures are let go, so that the cursor's own counts as used.
    if (m_Window.HasMouse()) Cursor::Draw(picture, Input::MousePosition());
    if (std::exchange(loopRequests.m_ForgetUndrawn, false)) m_Window.ForgetTexturesBut(picture);
    if (!m_Window.Show(picture)) return;
    m_World.Scenes().ReleaseLaterParts();
    FramePresented().Emit();
    // Read after the signal, so that a handler calling RememberPicturesShown gets this very
    // picture.
    if (!std::exchange(loopRequests.m_RememberShown, false)) return;
    m_Foreseen.Remember(picture);
    m_ForeseenBundles.Remember();
}

Bitmap Application::Screenshot() {
    m_Window.Draw(World::Get<RenderSystem>().Compose());
    return m_Window.ReadPixels();
}

void Application::Quit() {
    loopRequests.m_Quit = true;
}

bool Application::IsQuitting() {
    return loopRequests.m_Quit;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    // Keeps the rate positive, since Run divides by it: 0 and -5 both give 60.
    loopRequests.m_FrameRate = framesPerSecond > 0 ? framesPerSecond : kDefaultFrameRate;
}

int Application::TargetFrameRate() {
    return loopRequests.m_FrameRate;
}

void Application::ForgetUndrawnTextures() {
    loopRequests.m_ForgetUndrawn = true;
}

void Application::RememberPicturesShown() {
    loopRequests.m_RememberShown = true;
}

void Application::SetKeepsDisplayAwake(bool awake) {
    loopRequests.m_KeepDisplayAwake = awake;
}

bool Application::KeepsDisplayAwake() {
    return loopRequests.m_KeepDisplayAwake;
}

Signal<>& Application::FramePresented() {
    static Signal<> signal;
    return signal;
}

}  // namespace ebrin
