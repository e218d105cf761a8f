/*
 * Gives callers a handle on a request that a worker carries out. Get and Post fill an
 * HttpExchange, pass it to the worker and return an HttpTransfer that shares it, so the two sides
 * meet only in that object. The getters check m_Done before they read the error, status or body,
 * which belong to the worker until then.
 */
#include "engine/platform/Http.h"

#include <optional>
#include <utility>

#include "engine/platform/backend/HttpExchange.h"
#include "engine/platform/backend/HttpWorker.h"

namespace ebrin {
namespace {

HttpTransfer StartTransfer(std::string url, std::optional<std::string> postedBody, HttpOptions options) {
    auto exchange = std::make_shared<HttpExchange>();
    exchange->m_Url = std::move(url);
    exchange->m_PostedBody = std::move(postedBody);
    exchange->m_Options = std::move(options);
    // The exchange is complete before the worker sees it.
    HttpWorker::Instance().Start(exchange);
    return HttpTransfer(std::move(exchange));
}

}  // namespace

HttpTransfer::HttpTransfer(std::shared_ptr<HttpExchange> exchange) : m_Exchange(std::move(exchange)) {}

HttpTransfer& HttpTransfer::operator=(HttpTransfer&& other) noexcept {
    // The old exchange moves into a temporary, whose destructor cancels it as the function
    // returns.
    const HttpTransfer dropped(std::exchange(m_Exchange, std::move(other.m_Exchange)));
    return *this;
}

HttpTransfer::~HttpTransfer() {
    // This raises a flag and does not wait for the worker. A transfer that was moved from has no
    // exchange to cancel.
    if (m_Exchange) m_Exchange->m_Cancelled = true;
}

bool HttpTransfer::IsDone() const {
    // Like the other getters this needs an exchange, so do not ask a transfer that was moved from.
    return m_Exchange->m_Done;
}

void HttpTransfer::Wait() const {
    m_Exchange->m_Done.wait(false);
}

float HttpTransfer::Progress() const {
    // A transfer that failed also reads 1 once it is done.
    return IsDone() ? 1 : m_Exchange->m_Progress.load();
}

bool HttpTransfer::Succeeded() const {
    return IsDone() && m_Exchange->m_Error.empty();
}

std::string HttpTransfer::Error() const {
    return IsDone() ? m_Exchange->m_Error : "";
}

int HttpTransfer::Status() const {
    return IsDone() ? m_Exchange->m_Status : 0;
}

const std::string& HttpTransfer::Body() const {
    static const std::string kNoBody;
    return IsDone() ? m_Exchange->m_Body : kNoBody;
}

std::string HttpTransfer::TakeBody() {
    return IsDone() ? std::exchange(m_Exchange->m_Body, {}) : "";
}

HttpTransfer Http::Get(std::string url, HttpOptions options) {
    return StartTransfer(std::move(url), std::nullopt, std::move(options));
}

HttpTransfer Http::Post(std::string url, const std::string& contentType, std::string body, HttpOptions options) {
    options.m_Headers.push_back("Content-Type: " + contentType);
    return StartTransfer(std::move(url), std::move(body), std::move(options));
}

}  // namespace ebrin
