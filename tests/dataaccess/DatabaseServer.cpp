/*
 * Installs a MariaDB data folder, starts mariadbd on it and tells clients how to reach its socket.
 * The first call of Instance does all of this: the installer runs to its end, the server is
 * launched, and the constructor polls until it answers or has ended. Both programs are child
 * processes that append to one output file, which becomes the error text if the start fails.
 */
#include "tests/dataaccess/DatabaseServer.h"

#include <cstdio>
#include <stdexcept>

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "dataaccess/sql/Connection.h"
#include "dataaccess/sql/Error.h"
#include "engine/platform/Files.h"
#include "tests/support/Eventually.h"

namespace ebrin {

DatabaseServer::Process::Process(std::vector<std::string> command, const std::filesystem::path& output) {
    // The array points into the words of the command and ends with the null pointer that execv
    // requires. It is filled before the fork, so the child has nothing left to allocate.
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    m_Id = fork();
    if (m_Id < 0) throw std::runtime_error("Cannot start " + command.front());
    if (m_Id > 0) return;
    // This setting survives execv. It fires when the thread that forked ends, so Instance should
    // first be called from a thread that lasts as long as the server is needed.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const int file = open(output.c_str(), O_WRONLY | O_CREAT | O_APPEND, S_IRUSR | S_IWUSR);
    dup2(file, STDOUT_FILENO);
    dup2(file, STDERR_FILENO);
    execv(arguments.front(), arguments.data());
    // Reached only if execv fails. The message lands in the output file, and _exit skips the exit
    // handlers copied from the parent.
    std::perror(arguments.front());
    _exit(EXIT_FAILURE);
}

DatabaseServer::Process::~Process() {
    if (HasEnded()) return;
    kill(m_Id, SIGKILL);
    waitpid(m_Id, nullptr, 0);
}

bool DatabaseServer::Process::HasEnded() {
    // A result of 0 means that the child still runs. Otherwise it has been reaped and its number
    // may be used again, so the id is cleared and never signalled.
    if (m_Id != 0 && waitpid(m_Id, nullptr, WNOHANG) != 0) m_Id = 0;
    return m_Id == 0;
}

DatabaseServer& DatabaseServer::Instance() {
    static DatabaseServer server;
    return server;
}

// The folder is declared before the server, so it exists when the installer needs it and is
// destroyed only after the server has been killed.
DatabaseServer::DatabaseServer() : m_Server(InstallAndStart()) {
    const bool settled = Eventually([this] { return m_Server.HasEnded() || Answers(); });
    if (!settled || m_Server.HasEnded())
        throw std::runtime_error("mariadbd did not start:\n" + Files::Read(m_Folder / "output").value_or(""));
}

std::string DatabaseServer::ConnectionString() const {
    return "User=root;Socket=" + Socket();
}

DatabaseServer::Process DatabaseServer::Launch(const std::string& program, std::vector<std::string> options) const {
    // The program's own name comes first, and --no-defaults must directly follow it to be
    // recognised.
    options.insert(options.begin(),
                   {program, "--no-defaults", "--datadir=" + (m_Folder / "data").string(),
                    "--tmpdir=" + m_Folder.Path().string(), "--innodb-log-file-size=4M", "--innodb-use-native-aio=0",
                    "--innodb-flush-log-at-trx-commit=0", "--debug-no-sync"});
    // The server runs as root only when told to.
    if (geteuid() == 0) options.emplace_back("--user=root");
    return Process(std::move(options), m_Folder / "output");
}

DatabaseServer::Process DatabaseServer::InstallAndStart() const {
    Process installer = Launch("/usr/bin/mariadb-install-db",
                               {"--auth-root-authentication-method=normal", "--skip-test-db", "--skip-name-resolve"});
    if (!Eventually([&installer] { return installer.HasEnded(); }))
        throw std::runtime_error("mariadb-install-db hangs");
    return Launch("/usr/sbin/mariadbd",
                  {"--skip-networking", "--socket=" + Socket(), "--character-set-server=utf8mb4"});
}

bool DatabaseServer::Answers() const {
    try {
        sql::Connection(ConnectionString()).Open();
        return true;
    } catch (const sql::Error&) {
        return false;
    }
}

}  // namespace ebrin
