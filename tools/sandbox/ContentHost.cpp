/*
 * Answers HTTP requests for packed bundles from a folder on disk, and can spoil the answer for a
 * chosen bundle. The server's threads run Answer, which notes the bundle's name, looks up its
 * fault and sends the file accordingly. Faults are set and requests taken from other threads
 * meanwhile, so one mutex guards both, along with the stopping flag.
 */
#include "sandbox/ContentHost.h"

#include <utility>

#include <fmt/core.h>
#include <httplib.h>

#include "engine/content/PackedAsset.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"

namespace ebrin::sandbox {
namespace {

constexpr char kContentAddress[] = "127.0.0.1";
constexpr char kContentRootPath[] = "/VaultsOfEbrin/";
constexpr char kBundleType[] = "application/octet-stream";
constexpr int kNoSuchBundle = 404;

}  // namespace

std::filesystem::path ContentHost::PackedFolder() {
    return Folders::Program().parent_path() / "content";
}

ContentHost::ContentHost(std::filesystem::path folder)
    : m_Folder(std::move(folder)), m_Server(std::make_unique<httplib::Server>()) {
    // The version folder, the platform folder and the bundle's name.
    m_Server->Get(fmt::format("{}([^/]+/[^/]+/(.+))", kContentRootPath),
                  [this](const httplib::Request& request, httplib::Response& response) { Answer(request, response); });
    // An idle connection would hold up the destructor until it timed out.
    m_Server->set_keep_alive_max_count(1);
    m_Server->set_tcp_nodelay(true);

    // Bound before the thread starts, so that the port is known and a failure reaches whoever
    // constructs the host.
    m_Port = m_Server->bind_to_any_port(kContentAddress);
    if (m_Port < 0) throw std::runtime_error("The content host cannot listen");
    m_Listener = std::jthread([this] { m_Server->listen_after_bind(); });
    // A server that has not begun to run does not hear stop().
    while (!m_Server->is_running()) std::this_thread::yield();
}

ContentHost::~ContentHost() {
    {
        // Set before the server stops: a stalled answer sleeps until its fault is lifted or it
        // sees this flag, and the listener cannot be joined while it sleeps.
        const std::scoped_lock lock(m_Mutex);
        m_Stopping = true;
    }
    m_FaultsChanged.notify_all();
    m_Server->stop();
}

std::string ContentHost::RootUrl() const {
    return fmt::format("http://{}:{}{}", kContentAddress, m_Port, kContentRootPath);
}

std::vector<std::string> ContentHost::TakeRequests() {
    const std::scoped_lock lock(m_Mutex);
    return std::exchange(m_Requests, {});
}

void ContentHost::SetFault(const std::string& bundleName, Fault fault) {
    const std::scoped_lock lock(m_Mutex);
    m_Faults[bundleName] = fault;
    m_FaultsChanged.notify_all();
}

void ContentHost::Answer(const httplib::Request& request, httplib::Response& response) {
    const std::string file = request.matches[1];
    const std::string bundleName = request.matches[2];
    std::unique_lock lock(m_Mutex);
    // Noted before the checks below, so a bundle answered with 404 is listed too.
    m_Requests.push_back(bundleName);
    const Fault fault = m_Faults[bundleName];
    lock.unlock();

    if (fault == Fault::Missing || !IsContainedPath(file) || !std::filesystem::is_regular_file(m_Folder / file)) {
        response.status = kNoSuchBundle;
        return;
    }

    std::string bytes = Files::Read(m_Folder / file).value_or("");
    const std::size_t half = bytes.size() / 2;
    // Of 5 bytes, the one at index 2 has its lowest bit flipped. An empty file has none to change.
    if (fault == Fault::Corrupt && !bytes.empty()) bytes[half] ^= 1;
    if (fault != Fault::Cut && fault != Fault::Stall) return response.set_content(bytes, kBundleType);

    // The full length is announced, so a cut leaves the client short: 2 bytes of 5. The provider
    // runs after Answer has returned, hence its own copies.
    response.set_content_provider(bytes.size(), kBundleType,
                                  [=, this](std::size_t, std::size_t, httplib::DataSink& sink) {
                                      if (!sink.write(bytes.data(), half) || fault == Fault::Cut) return false;
                                      WaitWhileStalled(bundleName);
                                      return sink.write(bytes.data() + half, bytes.size() - half);
                                  });
}

void ContentHost::WaitWhileStalled(const std::string& bundleName) {
    std::unique_lock lock(m_Mutex);
    // All bundles share one condition, so each waiter looks again at its own fault.
    m_FaultsChanged.wait(lock, [&] { return m_Stopping || m_Faults[bundleName] != Fault::Stall; });
}

}  // namespace ebrin::sandbox
