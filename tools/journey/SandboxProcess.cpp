/*
 * Starts the sandbox program with one end of a socket pair as its input and output, then exchanges
 * lines with it. The constructor waits for the ready line; after that each Execute sends a command
 * and reads up to "ok" or an error. Finish closes the input and collects the exit status, while
 * destruction without it kills the child.
 */
#include "journey/SandboxProcess.h"

#include <csignal>
#include <utility>

#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/platform/Folders.h"
#include "sandbox/Arguments.h"

namespace ebrin::journey {
namespace {

// Applies to each line, not to a whole command: NextLine sets a new deadline every time.
constexpr std::chrono::seconds kAnswerPatience{120};
constexpr std::string_view kReady = "ready ";
constexpr std::string_view kRefused = "error: ";

}  // namespace

SandboxProcess::Child::Child(const std::filesystem::path& folder) {
    int ends[2];
    // Close-on-exec keeps both original descriptors out of the child; the dup2 copies stay open.
    // If the child inherited our end, it would never see its input end.
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
        throw std::system_error(errno, std::generic_category(), "socketpair");
    }
    m_Socket = ends[0];

    std::string program = Folders::Program() / "ebrin-sandbox";
    std::string option = "--dir=" + folder.string();
    char* const arguments[] = {program.data(), option.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO}) posix_spawn_file_actions_adddup2(&actions, ends[1], stream);
    // posix_spawn returns its error code, so errno is not consulted.
    const int error = posix_spawn(&m_Id, program.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    // While we held a copy of the child's end, its death would not show as the end of its output.
    close(ends[1]);
    if (error == 0) return;
    // The destructor does not run for an object whose constructor throws.
    close(m_Socket);
    throw std::system_error(error, std::generic_category(), "cannot start " + program);
}

SandboxProcess::Child::~Child() {
    close(m_Socket);
    // Zero means that Finish has already reaped the child. Passing 0 to kill would signal our own
    // process group.
    if (m_Id == 0) return;
    kill(m_Id, SIGKILL);
    waitpid(m_Id, nullptr, 0);
}

SandboxProcess::SandboxProcess(const std::filesystem::path& folder) : m_Child(folder), m_Output(m_Child.m_Socket) {
    std::string line;
    while (!line.starts_with(kReady)) line = ExpectLine();
    m_ContentRoot = line.substr(kReady.size());
}

std::vector<std::string> SandboxProcess::Execute(const std::string& command) {
    // If this fails the sandbox has gone, which the missing answer tells.
    send(m_Child.m_Socket, (command + '\n').data(), command.size() + 1, MSG_NOSIGNAL);
    std::vector<std::string> printed;
    for (std::string line; (line = ExpectLine()) != "ok";) {
        // An error line ends the answer, and lines printed before it are dropped.
        if (line.starts_with(kRefused)) throw sandbox::Refusal("{}", line.substr(kRefused.size()));
        printed.push_back(line);
    }
    return printed;
}

void SandboxProcess::Finish() {
    // Closes only the sending direction. What the child still prints is read before waiting, so it
    // cannot block on a full socket.
    shutdown(m_Child.m_Socket, SHUT_WR);
    while (NextLine()) {
    }
    int status = 0;
    waitpid(std::exchange(m_Child.m_Id, 0), &status, 0);
    if (status != 0) throw std::runtime_error("the sandbox did not end cleanly");
}

/// Nothing once its output has ended.
std::optional<std::string> SandboxProcess::NextLine() {
    const auto deadline = std::chrono::steady_clock::now() + kAnswerPatience;
    while (!m_Output.HasEnded()) {
        if (auto line = m_Output.Next(std::chrono::seconds(1))) return line;
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("the sandbox does not answer");
    }
    return std::nullopt;
}

std::string SandboxProcess::ExpectLine() {
    if (auto line = NextLine()) return *line;
    throw std::runtime_error("the sandbox has ended");
}

}  // namespace ebrin::journey
