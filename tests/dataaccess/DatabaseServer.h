#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

#include "tests/support/TempFolder.h"

namespace ebrin {

/// A real mariadbd in a temporary folder, reachable through its own socket only. It never outlives this process.
class DatabaseServer {
public:
    /// Started by the first call. Throws, with the server's own output, when it does not come up.
    static DatabaseServer& Instance();

    /// For the administrator, with no database chosen.
    std::string ConnectionString() const;
    std::string Socket() const { return m_Folder / "socket"; }

private:
    class Process {
    public:
        Process(std::vector<std::string> command, const std::filesystem::path& output);
        Process(const Process&) = delete;
        Process& operator=(const Process&) = delete;
        ~Process();

        bool HasEnded();

    private:
        pid_t m_Id = 0;
    };

    DatabaseServer();

    Process Launch(const std::string& program, std::vector<std::string> options) const;
    Process InstallAndStart() const;
    bool Answers() const;

    TempFolder m_Folder;
    Process m_Server;
};

}  // namespace ebrin
