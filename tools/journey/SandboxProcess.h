#pragma once

#include <filesystem>
#include <vector>

#include <sys/types.h>

#include "sandbox/LineReader.h"

namespace ebrin::journey {

/// ebrin-sandbox as a child process. It ends when its input does, so it cannot outlive this one.
class SandboxProcess {
public:
    /// Returns once it is ready and has written client.config into `folder`.
    explicit SandboxProcess(const std::filesystem::path& folder);

    const std::string& ContentRoot() const { return m_ContentRoot; }

    /// Gives the lines that the command printed. Throws a Refusal when the sandbox refuses it.
    std::vector<std::string> Execute(const std::string& command);

    /// Throws unless it ends cleanly.
    void Finish();

private:
    /// A process, and our end of the socket that is both its input and its output.
    struct Child {
        explicit Child(const std::filesystem::path& folder);
        Child(const Child&) = delete;
        ~Child();

        pid_t m_Id = 0;
        int m_Socket = -1;
    };

    std::optional<std::string> NextLine();
    std::string ExpectLine();

    Child m_Child;
    sandbox::LineReader m_Output;
    std::string m_ContentRoot;
};

}  // namespace ebrin::journey
