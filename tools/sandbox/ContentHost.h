#pragma once

#include <condition_variable>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace ebrin::sandbox {

/// Serves packed content over HTTP on a free loopback port, from its own threads, for as long as it lives.
class ContentHost {
public:
    enum class Fault {
        None,
        /// 404.
        Missing,
        /// The connection closes after half of the file.
        Cut,
        /// Half of the file, then silence until the fault is lifted.
        Stall,
        /// The whole length, with a byte changed.
        Corrupt,
    };

    /// Where the build puts the packed content, seen from the running program.
    static std::filesystem::path PackedFolder();

    /// Throws when it cannot listen.
    explicit ContentHost(std::filesystem::path folder = PackedFolder());
    ~ContentHost();

    /// The content root to give a client.
    std::string RootUrl() const;

    /// The bundles asked for since the last call, in order: "StandaloneWindows", "scenes/map1".
    std::vector<std::string> TakeRequests();

    /// How that bundle is answered from now on, on every platform.
    void SetFault(const std::string& bundleName, Fault fault);

private:
    void Answer(const httplib::Request& request, httplib::Response& response);
    void WaitWhileStalled(const std::string& bundleName);

    std::filesystem::path m_Folder;
    std::mutex m_Mutex;
    std::condition_variable m_FaultsChanged;
    std::map<std::string, Fault> m_Faults;
    std::vector<std::string> m_Requests;
    bool m_Stopping = false;
    std::unique_ptr<httplib::Server> m_Server;
    int m_Port = 0;
    std::jthread m_Listener;
};

}  // namespace ebrin::sandbox
