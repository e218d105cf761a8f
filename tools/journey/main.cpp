/*
 * Plays a script of steps against a client and turns the outcome into the exit status. main reads
 * the options and the script, Run sets up the folders, the sandbox, the client and the journey,
 * and Follow does the steps in order until one fails. The failure travels as an exception up to
 * main, which prints it after FAILED.
 */
#include <cstdlib>

#include "app/Client.h"
#include "engine/core/Guard.h"
#include "engine/core/ProcessState.h"
#include "engine/platform/Files.h"
#include "foundation/commandline/CommandLine.h"
#include "journey/Journey.h"
#include "journey/SandboxProcess.h"
#include "journey/Script.h"
#include "sandbox/ErrorLog.h"
#include "tests/support/TempFolder.h"

namespace ebrin::journey {
namespace {

namespace fs = std::filesystem;

/// Throws, naming the line, when a step fails.
void Follow(const fs::path& file, const std::vector<ScriptLine>& script, Journey& journey) {
    for (const auto& [number, step] : script) {
        try {
            journey.Do(step);
            // Checked after each step, so that a logged error is reported with the step it
            // followed.
            journey.CheckErrors();
        } catch (const std::exception& failure) {
            std::string report = fmt::format("{}:{}: {}: {}", file.string(), number, step, failure.what());
            Guarded(nullptr, [&] {
                report += "\nScreenshot: " + journey.SaveScreenshot(file.stem().string() + "-failure.png");
            });
            throw std::runtime_error(report);
        }
    }
}

void Run(const fs::path& file, const std::vector<ScriptLine>& script, ClientOptions options) {
    sandbox::ErrorLog log("client");
    const TempFolder folder;
    const fs::path pictureFolder = fs::current_path();
    // Made absolute before the current folder changes below; a relative path would otherwise land
    // in the temporary folder.
    options.m_DataFolder = options.m_DataFolder.empty() ? folder / "data" : fs::absolute(options.m_DataFolder);
    options.m_Window.m_OffScreen = true;

    // Declared before the client, so that it outlives the client even when a step throws.
    std::optional<SandboxProcess> sandbox;
    if (options.m_ContentRoot.empty()) {
        options.m_ContentRoot = sandbox.emplace(folder.Path()).ContentRoot();
        fs::current_path(folder.Path());
    }

    std::optional<Client> client(std::in_place, options);
    Journey journey(
        *client, sandbox ? &*sandbox : nullptr, [&log] { return log.Take(); }, pictureFolder);
    Follow(file, script, journey);
    client->GetWorld().NotifyQuit();
    // Destroyed before the last check, so that errors logged while the client shuts down also fail
    // the run.
    client.reset();
    journey.CheckErrors();
    if (sandbox) sandbox->Finish();
}

}  // namespace
}  // namespace ebrin::journey

int main(int argc, char** argv) {
    using namespace ebrin;
    setenv("ALSOFT_DRIVERS", "null", 0);
    int status = EXIT_SUCCESS;
    try {
        std::string file;
        ClientOptions options;
        CommandLine commandLine("Plays a journey on the real client, without a display. See docs/JOURNEYS.md.");
        commandLine.Add("FILE", file, "One step to a line", {.m_Required = true, .m_Check = OptionCheck::ExistingFile});
        options.DeclareOn(commandLine);
        if (const auto ended = commandLine.Parse(argc, argv)) return *ended;

        const std::string text = Files::Read(file).value();
        // Either option on the command line sets the script's own header aside altogether: with
        // --size alone, a platform given there is not read either.
        if (commandLine.Count("--platform") + commandLine.Count("--size") == 0) {
            CommandLine header;
            options.DeclareOn(header);
            header.Parse(journey::OptionsOf(text));
        }
        journey::Run(file, journey::ReadScript(text), options);
    } catch (const std::exception& failure) {
        std::fputs(fmt::format("FAILED {}\n", failure.what()).c_str(), stderr);
        status = EXIT_FAILURE;
    }
    ResetProcessState();
    return status;
}
