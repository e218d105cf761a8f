/*
 * Runs the sandbox as a console process: it starts the topics, writes the client's configuration,
 * says it is ready and then answers commands from standard input. A single loop both reads
 * commands and updates the servers. A failing command is answered with an error and the loop goes
 * on, while a failure during startup or an update ends the process with a failure code.
 */
#include <csignal>

#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/platform/Files.h"
#include "foundation/commandline/CommandLine.h"
#include "sandbox/ErrorLog.h"
#include "sandbox/LineReader.h"
#include "sandbox/Sandbox.h"

namespace ebrin::sandbox {
namespace {

constexpr std::chrono::milliseconds kTick{5};

void Say(const std::string& line) {
    std::puts(line.c_str());
    // Output to a pipe is buffered, so without the flush a program waiting for the answer would
    // not see it.
    std::fflush(stdout);
}

void WriteClientConfig(const Sandbox& sandbox, const std::filesystem::path& folder) {
    std::string text;
    for (const auto& [key, value] : sandbox.m_ClientConfig) text += fmt::format("{}={}\n", key, value);
    Files::Write(folder / "client.config", text, {.m_Durable = false});
}

/// Every answer ends in a line that is "ok" or begins with "error: ".
void Answer(Sandbox& sandbox, std::string_view line) {
    try {
        // Relies on the command's output being empty or ending in a newline, so that "ok" stands
        // on its own line.
        Say(sandbox.Execute(line) + "ok");
    } catch (const std::exception& failure) {
        Say(fmt::format("error: {}", ReplaceAll(failure.what(), "\n", " ")));
    }
}

void Serve(const std::filesystem::path& folder) {
    // Declared before the sandbox, so it outlives the command that refers to it.
    ErrorLog log("sandbox");
    Sandbox sandbox;
    sandbox.AddCommand("errors", "lists the errors that the sandbox has logged, and forgets them", [&](Arguments&) {
        for (const std::string& error : log.Take()) sandbox.Print(ReplaceAll(error, "\n", " "));
    });
    sandbox.StartEveryTopic();
    // Must follow the start of the topics, which fill in the configuration, such as the lobby's
    // port.
    WriteClientConfig(sandbox, folder);
    Say("ready " + sandbox.m_ContentRoot);

    for (LineReader input(STDIN_FILENO); !input.HasEnded();) {
        const std::optional<std::string> line = input.Next(kTick);
        // Runs on every pass, with or without a line, and before the answer, so a command sees the
        // state after this update.
        sandbox.Update();
        if (line && !Trim(*line).empty()) Answer(sandbox, *line);
    }
}

}  // namespace
}  // namespace ebrin::sandbox

int main(int argc, char** argv) {
    using namespace ebrin;
    // Writing to a closed pipe or socket then fails with an error instead of killing the process.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        std::string folder = ".";
        CommandLine commandLine(
            "Content host, lobby and map servers for the client, on loopback. Reads commands until its input ends.");
        commandLine.Add("--dir", "DIR", "Where to write client.config",
                        [&folder](const std::string& text) { folder = text; });
        if (const auto ended = commandLine.Parse(argc, argv)) return *ended;

        sandbox::Serve(folder);
    } catch (const std::exception& failure) {
        Log::Error("{}", failure.what());
        return EXIT_FAILURE;
    }
    ResetProcessState();
}
