/*
 * Runs HTTP exchanges on one thread around a curl multi handle. Start queues an exchange and wakes
 * the loop in Run, which admits the queue, lets curl move data, publishes results and destroys the
 * requests that are over. While the thread runs, m_Requests is its alone; the mutex guards only
 * m_Waiting.
 */
#include "engine/platform/backend/HttpWorker.h"

#include <algorithm>
#include <limits>

namespace ebrin {
namespace {

/// Dropping a transfer only sets a flag, which is looked at this often.
constexpr int kBusyPollMilliseconds = 100;
constexpr int kIdlePollMilliseconds = std::numeric_limits<int>::max();

}  // namespace

HttpWorker& HttpWorker::Instance() {
    static HttpWorker worker;
    return worker;
}

HttpWorker::HttpWorker() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    m_Multi = curl_multi_init();
    m_Thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
}

HttpWorker::~HttpWorker() {
    // The stop is requested before the wakeup, so that the woken loop sees it. Requests detach
    // themselves from the multi handle as they are destroyed, so they go after the thread and
    // before that handle.
    m_Thread.request_stop();
    curl_multi_wakeup(m_Multi);
    m_Thread.join();
    m_Requests.clear();
    curl_multi_cleanup(m_Multi);
    curl_global_cleanup();
}

void HttpWorker::Start(std::shared_ptr<HttpExchange> exchange) {
    const std::scoped_lock lock(m_WaitingMutex);
    m_Waiting.push_back(std::move(exchange));
    // Curl remembers a wakeup that comes before the poll, so an exchange queued just after
    // AdmitWaiting is not left lying.
    curl_multi_wakeup(m_Multi);
}

void HttpWorker::Run(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        AdmitWaiting();
        int running = 0;
        curl_multi_perform(m_Multi, &running);
        PublishFinished();
        // A cancelled request is dropped here without Finish, so its m_Done may stay false.
        m_Requests.remove_if([](const CurlRequest& request) { return request.IsOver(); });
        curl_multi_poll(m_Multi, nullptr, 0, m_Requests.empty() ? kIdlePollMilliseconds : kBusyPollMilliseconds,
                        nullptr);
    }
}

void HttpWorker::AdmitWaiting() {
    const std::scoped_lock lock(m_WaitingMutex);
    for (auto& exchange : m_Waiting) m_Requests.emplace_back(m_Multi, std::move(exchange));
    m_Waiting.clear();
}

void HttpWorker::PublishFinished() {
    int remaining = 0;
    while (const CURLMsg* message = curl_multi_info_read(m_Multi, &remaining)) {
        if (message->msg != CURLMSG_DONE) continue;
        // The search finds its request because each handle in the multi handle belongs to an
        // element of m_Requests, which Run removes only after this loop.
        std::ranges::find(m_Requests, message->easy_handle, &CurlRequest::Handle)->Finish(message->data.result);
    }
}

}  // namespace ebrin
