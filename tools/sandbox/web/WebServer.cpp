/*
 * Passes HTTP requests from the server's threads to the sandbox's thread and the replies back.
 * AwaitReply queues a task and blocks on its future, and Update runs the queued tasks, so a
 * request is answered only as long as Update keeps being called.
 */
#include "sandbox/web/WebServer.h"

#include <utility>

#include <httplib.h>
#include <nlohmann/json.hpp>

namespace ebrin::sandbox {
namespace {

constexpr int kNoSuchPage = 404;

}  // namespace

WebReply WebReply::Of(const nlohmann::json& body) {
    return {body.dump()};
}

WebServer::WebServer(Sandbox&) : m_Server(std::make_unique<httplib::Server>()) {
    const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
        const WebReply reply = AwaitReply(request.path, {{request.params.begin(), request.params.end()}, request.body});
        response.status = reply.m_Status;
        response.set_content(reply.m_Body, "application/json");
    };
    m_Server->Get(".*", answer).Post(".*", answer).set_keep_alive_max_count(1);

    // Binding comes before the listener thread starts, so the port is known to Address once the
    // constructor is done.
    m_Port = m_Server->bind_to_any_port(kLoopback);
    if (m_Port < 0) throw std::runtime_error("The web server cannot listen");
    m_Listener = std::jthread([this] { m_Server->listen_after_bind(); });
    while (!m_Server->is_running()) std::this_thread::yield();
}

WebServer::~WebServer() {
    {
        // Flag and queue change under one lock, so no request can slip in after the clearing and
        // wait forever. stop() then lets the listener end, which is joined when the members are
        // destroyed.
        const std::scoped_lock lock(m_Mutex);
        m_Stopping = true;
        // This wakes the threads that wait, with an exception that the server answers for.
        m_Waiting.clear();
    }
    m_Server->stop();
}

WebReply WebServer::AwaitReply(const std::string& path, const WebRequest& request) {
    std::unique_lock lock(m_Mutex);
    if (m_Stopping) return {.m_Status = kNoSuchPage};
    const auto reply = [=, this] {
        return m_Handlers.contains(path) ? m_Handlers[path](request) : WebReply{.m_Status = kNoSuchPage};
    };
    std::future<WebReply> future = m_Waiting.emplace_back(reply).get_future();
    // Without this, Update could never take the lock to run the task waited for.
    lock.unlock();
    return future.get();
}

void WebServer::Update() {
    const std::scoped_lock lock(m_Mutex);
    // Handlers run with the lock held, so new requests wait for the next update.
    for (auto& task : std::exchange(m_Waiting, {})) task();
}

std::string WebServer::Address() const {
    return fmt::format("http://{}:{}", kLoopback, m_Port);
}

std::map<std::string, std::string> WebServer::ReadForm(const std::string& form) {
    httplib::Params parameters;
    httplib::detail::parse_query_text(form, parameters);
    // A repeated name keeps its first value: "a=1&a=2" gives 1.
    return {parameters.begin(), parameters.end()};
}

}  // namespace ebrin::sandbox
