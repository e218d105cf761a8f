#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Macros.h"
#include "sandbox/Arguments.h"

/// Makes a step known by its name. `function` is a `void(Journey&, Arguments&)`, and throws when the step fails.
#define REGISTER_STEP(name, function) EBRIN_AT_START_UP(::ebrin::journey::Journey::Register(name, function))

namespace ebrin {
class Application;
}

namespace ebrin::journey {

class SandboxProcess;

using sandbox::Arguments;

/// Thrown for what is not so yet. Await tries again; any other exception ends the journey at once.
using NotYet = sandbox::Refusal;

/// What steps work with: the client's frames, the sandbox, and the errors that are expected.
class Journey {
public:
    using Step = void (*)(Journey&, Arguments&);
    /// Gives the errors that the client has logged since the last call.
    using ErrorSource = std::function<std::vector<std::string>()>;

    /// `sandbox` may be null.
    Journey(Application& client, SandboxProcess* sandbox, ErrorSource takeErrors, std::filesystem::path pictureFolder);

    static void Register(std::string name, Step step);

    /// Carries out one line of a script.
    void Do(std::string_view line);

    /// Runs the client at its own frame rate, in real time, since the servers' clocks are real.
    /// Throws when an error was logged that is not allowed.
    void RunFrames(int count = 1);
    void RunFor(double seconds);
    /// Runs the client for so long, composing every frame's picture, and gives each frame's work in seconds.
    std::vector<double> TimeComposedFrames(double seconds);

    /// Runs frames until `attempt` no longer throws NotYet, and fails with its last complaint when patience runs out.
    void Await(const std::function<void()>& attempt);

    /// Gives what the command printed. Throws NotYet when the sandbox refuses it.
    std::vector<std::string> TellSandbox(const std::string& command);

    void Allow(std::string text) { m_Allowed.push_back(std::move(text)); }

    /// Throws when the client or the sandbox has logged an error that is not allowed, or ever had.
    void CheckErrors();

    /// Gives the path that it wrote to.
    std::string SaveScreenshot(const std::string& name);

    /// Draws every frame, as a player's screen does, rather than only for a shot.
    void DrawEveryFrame(bool drawing);

    /// How long Await waits, in seconds. A slow frame counts for little, so a loaded machine gets longer.
    double m_Patience = 20;

private:
    double RunFrame();
    void RefuseUnlessAllowed(std::string_view who, const std::vector<std::string>& errors);

    Application& m_Client;
    SandboxProcess* m_Sandbox;
    ErrorSource m_TakeErrors;
    std::filesystem::path m_PictureFolder;
    std::vector<std::string> m_Allowed;
    /// The first error that was not allowed. A step that catches its own failures to try again would swallow it
    /// otherwise: it fails every later frame and check.
    std::optional<std::string> m_Fault;
    std::chrono::steady_clock::time_point m_LastFrame = std::chrono::steady_clock::now();
    double m_LastFrameWork = 0;
};

}  // namespace ebrin::journey
