#pragma once

#include "engine/content/ForeseenBundles.h"
#include "engine/core/Signal.h"
#include "engine/platform/ForeseenPictures.h"
#include "engine/platform/Window.h"
#include "engine/scene/World.h"

namespace ebrin {

/// The window, the world in it and the loop that runs them.
class Application {
public:
    explicit Application(const WindowOptions& options);

    /// Runs frames, sleeping between them, until the player or the game quits. Then components get their OnQuit.
    void Run();

    /// For a driver with a clock of its own: one frame that lasted so long. False once it is time to quit.
    bool Step(double seconds);

    /// A driver saves most of a frame's cost by not drawing what nobody looks at.
    /// While it draws, what a scene builds later waits for the first frame that shows the scene, or for input.
    void SetDrawing(bool drawing);

    /// The picture as it is now, whether frames are being drawn or not.
    Bitmap Screenshot();

    World& GetWorld() { return m_World; }
    Window& GetWindow() { return m_Window; }

    // What the game asks of the loop. It is only noted while there is no application.

    /// After this frame.
    static void Quit();
    static bool IsQuitting();

    /// 60 unless set. Below 1 means the same, since an unbounded loop only makes heat.
    static void SetTargetFrameRate(int framesPerSecond);
    static int TargetFrameRate();

    /// For when a screen has gone that is not soon back, such as a loading screen: the next frame shown lets go of
    /// the device's copies of every texture that it does not draw, rather than after some seconds undrawn.
    static void ForgetUndrawnTextures();

    static void SetKeepsDisplayAwake(bool awake);
    static bool KeepsDisplayAwake();

    /// For the frame that a start waits for, asked right after it reaches the screen: the next start decodes the
    /// pictures that it shows as soon as their bundles open, and checks the cached bundles opened until then at once.
    static void RememberPicturesShown();

    /// Right after a frame reaches the screen, so that what shows on it is known at the moment a player sees it.
    static Signal<>& FramePresented();

private:
    void Show(DrawList& picture);

    /// First, so that its checks start before the window is made.
    ForeseenBundles m_ForeseenBundles;
    Window m_Window;
    ForeseenPictures m_Foreseen;
    World m_World;
};

}  // namespace ebrin
