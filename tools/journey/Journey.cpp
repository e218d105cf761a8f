/*
 * Carries out script lines by looking up registered step functions, which drive the client and the
 * sandbox through a Journey. Every client frame goes through RunFrame, which paces it, measures
 * its work and then checks the error log. The waiting methods add up the seconds RunFrame returns,
 * not the time on the wall clock. An error that is not allowed is kept in m_Fault, so it also
 * fails each later frame and check.
 */
#include "journey/Journey.h"

#include <map>
#include <thread>
#include <utility>

#include "engine/core/Bytes.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/render/world/RenderSystem.h"
#include "journey/SandboxProcess.h"

namespace ebrin::journey {
namespace {

/// A frame that took longer was held up by the machine. Counting it in full would fire the client's time-outs, and
/// ours, before the sandbox had had its turn.
constexpr double kLongestFrame = 0.1;

// The map is built on first use, since steps register at start-up from other source files,
// possibly before a global defined here would exist.
std::map<std::string, Journey::Step>& Steps() {
    static std::map<std::string, Journey::Step> steps;
    return steps;
}

}  // namespace

Journey::Journey(Application& client, SandboxProcess* sandbox, ErrorSource takeErrors,
                 std::filesystem::path pictureFolder)
    : m_Client(client),
      m_Sandbox(sandbox),
      m_TakeErrors(std::move(takeErrors)),
      m_PictureFolder(std::move(pictureFolder)) {
    m_Client.SetDrawing(false);
}

void Journey::Register(std::string name, Step step) {
    if (!Steps().emplace(name, step).second) throw std::logic_error("Two steps are named " + name);
}

// The first word picks the step, which reads its own arguments from the rest. Leftover words are
// refused only after the step has run.
void Journey::Do(std::string_view line) {
    Arguments arguments(line);
    const auto step = Steps().find(arguments.Word());
    if (step == Steps().end()) throw std::runtime_error("there is no such step");
    step->second(*this, arguments);
    arguments.ExpectEnd();
}

double Journey::RunFrame() {
    using Duration = std::chrono::duration<double>;
    std::this_thread::sleep_until(m_LastFrame + Duration(1.0 / Application::TargetFrameRate()));
    const auto now = std::chrono::steady_clock::now();
    // The capped time is both what the client advances by and what callers count. If every frame
    // took 0.5 seconds, RunFor(1) would run about ten of them, some five real seconds.
    const double seconds = std::min(Duration(now - std::exchange(m_LastFrame, now)).count(), kLongestFrame);
    if (!m_Client.Step(seconds)) throw std::runtime_error("the client has quit");
    // Measured from after the sleep, so the wait for the frame's turn is not counted as work.
    m_LastFrameWork = Duration(std::chrono::steady_clock::now() - now).count();
    RefuseUnlessAllowed("client", m_TakeErrors());
    return seconds;
}

std::vector<double> Journey::TimeComposedFrames(double seconds) {
    // The picture is put together but not rasterised: a screen's GPU does that, and our software stand-in is slow.
    struct Composing {
        Composing() {
            World::Get<RenderSystem>().SetOutput([](DrawList&) {});
        }
        // Also runs when RunFrame throws, so the output that discards pictures cannot outlast the
        // measurement.
        ~Composing() { World::Get<RenderSystem>().SetOutput({}); }
    } composing;
    // Lays out what a player's screen laid out long before, without a frame that could take in what is measured.
    World::Get<RenderSystem>().Compose();

    std::vector<double> work;
    // At least one frame runs whatever the duration, so the result is never empty.
    do {
        seconds -= RunFrame();
        work.push_back(m_LastFrameWork);
    } while (seconds > 0);
    return work;
}

void Journey::RunFrames(int count) {
    while (count-- > 0) RunFrame();
}

void Journey::RunFor(double seconds) {
    while (seconds > 0) seconds -= RunFrame();
}

void Journey::Await(const std::function<void()>& attempt) {
    // The first attempt comes before any frame. Frames run outside the try block, so a client that
    // quits or logs a fault ends the wait at once.
    for (double waited = 0;; waited += RunFrame()) {
        try {
            return attempt();
        } catch (const NotYet& complaint) {
            // Thrown as a plain runtime_error because an enclosing Await would take a NotYet as a
            // reason to try again.
            if (waited >= m_Patience) throw std::runtime_error(complaint.what());
        }
    }
}

std::vector<std::string> Journey::TellSandbox(const std::string& command) {
    if (!m_Sandbox) throw std::runtime_error("this journey has no sandbox of its own");
    return m_Sandbox->Execute(command);
}

void Journey::CheckErrors() {
    RefuseUnlessAllowed("client", m_TakeErrors());
    if (m_Sandbox) RefuseUnlessAllowed("sandbox", m_Sandbox->Execute("errors"));
}

void Journey::RefuseUnlessAllowed(std::string_view who, const std::vector<std::string>& errors) {
    for (const std::string& error : errors) {
        const auto allows = [&error](const std::string& text) { return error.find(text) != std::string::npos; };
        // Allowed texts match anywhere in the message and must be added before the error is
        // collected. Only the first fault is kept.
        if (!m_Fault && std::ranges::none_of(m_Allowed, allows)) m_Fault = fmt::format("the {} logged: {}", who, error);
    }
    // Stands outside the loop so that an earlier fault throws even when no new errors came in.
    if (m_Fault) throw std::runtime_error(*m_Fault);
}

std::string Journey::SaveScreenshot(const std::string& name) {
    const std::filesystem::path path = m_PictureFolder / name;
    Files::Write(path, AsText(m_Client.Screenshot().ToPng()), {.m_Durable = false});
    return path;
}

void Journey::DrawEveryFrame(bool drawing) {
    m_Client.SetDrawing(drawing);
}

}  // namespace ebrin::journey
