#pragma once

#include <future>
#include <mutex>
#include <thread>

#include <nlohmann/json_fwd.hpp>

#include "sandbox/Sandbox.h"

namespace httplib {
class Server;
}

namespace ebrin::sandbox {

struct WebRequest {
    /// Those of the address, and those of a form.
    std::map<std::string, std::string> m_Parameters;
    std::string m_Body;
};

struct WebReply {
    static WebReply Of(const nlohmann::json& body);

    std::string m_Body;
    int m_Status = 200;
};

/// HTTP on a free loopback port, for the topics that stand in for web services. Their handlers run on the sandbox's
/// thread.
class WebServer : public Topic {
public:
    using Handler = std::function<WebReply(WebRequest)>;

    explicit WebServer(Sandbox& sandbox);
    ~WebServer() override;

    void Update() override;

    void On(const std::string& path, Handler handler) { m_Handlers[path] = std::move(handler); }
    std::string Address() const;

    static std::map<std::string, std::string> ReadForm(const std::string& form);

private:
    /// On one of the server's threads.
    WebReply AwaitReply(const std::string& path, const WebRequest& request);

    std::map<std::string, Handler> m_Handlers;
    std::mutex m_Mutex;
    std::vector<std::packaged_task<WebReply()>> m_Waiting;
    bool m_Stopping = false;
    std::unique_ptr<httplib::Server> m_Server;
    int m_Port = 0;
    std::jthread m_Listener;
};

}  // namespace ebrin::sandbox
