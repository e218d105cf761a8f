#pragma once

#include <list>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/platform/backend/CurlRequest.h"

namespace ebrin {

/// The one thread that carries out every HTTP exchange. The first request starts it.
class HttpWorker {
public:
    static HttpWorker& Instance();

    void Start(std::shared_ptr<HttpExchange> exchange);

private:
    HttpWorker();
    ~HttpWorker();

    void Run(const std::stop_token& stop);
    void AdmitWaiting();
    void PublishFinished();

    CURLM* m_Multi = nullptr;
    std::list<CurlRequest> m_Requests;
    std::mutex m_WaitingMutex;
    std::vector<std::shared_ptr<HttpExchange>> m_Waiting;
    std::jthread m_Thread;
};

}  // namespace ebrin
