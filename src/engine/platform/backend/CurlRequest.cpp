/*
 * Sets up one curl easy handle for one exchange, hands it to the shared multi handle and writes
 * the outcome back into the exchange. The constructor sets every option before the handle is
 * added, because curl may start the transfer from then on. While it runs, curl calls Receive for
 * each piece of the body; when it ends, the owner calls Finish with curl's result. A request that
 * cannot begin is finished inside the constructor, so its owner finds it over at once.
 */
#include "engine/platform/backend/CurlRequest.h"

#include <algorithm>
#include <cstdlib>

#include <fmt/core.h>

#include "engine/core/Strings.h"
#include "engine/core/Wakeup.h"
#include "engine/platform/Url.h"

namespace ebrin {
namespace {

constexpr long kMaxRedirections = 8;
constexpr long kFirstSuccessStatus = 200;
constexpr long kLastSuccessStatus = 299;

/// Setting curl's list hides the one in the environment, so ours has to include it.
std::string HostsWithoutProxy() {
    const char* listed = std::getenv("no_proxy");
    if (!listed) listed = std::getenv("NO_PROXY");
    // Curl takes the asterisk for "every host" only when it is the whole list, so it must not be
    // joined to the local names.
    if (listed && Trim(listed) == "*") return "*";
    return fmt::format("localhost,127.0.0.0/8,::1,{}", listed ? listed : "");
}

}  // namespace

CurlRequest::CurlRequest(CURLM* multi, std::shared_ptr<HttpExchange> exchange)
    : m_Multi(multi), m_Exchange(std::move(exchange)) {
    SetRoute();
    SetContent();
    SetLimits();
    if (!Url::IsWeb(m_Exchange->m_Url)) {
        Finish(CURLE_URL_MALFORMAT);
    } else if (curl_multi_add_handle(m_Multi, m_Handle) != CURLM_OK) {
        Finish(CURLE_FAILED_INIT);
    }
}

CurlRequest::~CurlRequest() {
    // The handle leaves the multi handle before it is freed, and the header list goes last because
    // the handle only points to it.
    curl_multi_remove_handle(m_Multi, m_Handle);
    curl_easy_cleanup(m_Handle);
    curl_slist_free_all(m_Headers);
}

void CurlRequest::Finish(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(m_Handle, CURLINFO_RESPONSE_CODE, &status);
    m_Exchange->m_Status = static_cast<int>(status);
    // A failed transfer loses its partial body, while an answer such as 404 keeps its body beside
    // the error "HTTP 404".
    if (result != CURLE_OK) {
        // Receive refuses bytes for one reason only.
        m_Exchange->m_Error = curl_easy_strerror(result == CURLE_WRITE_ERROR ? CURLE_FILESIZE_EXCEEDED : result);
        m_Exchange->m_Body = std::string();
    } else if (status < kFirstSuccessStatus || status > kLastSuccessStatus) {
        m_Exchange->m_Error = fmt::format("HTTP {}", status);
    }
    // Set last: from here on the other side may read the status, body and error, none of which has
    // a lock.
    m_Exchange->m_Done = true;
    m_Exchange->m_Done.notify_all();
    Wakeup::Notify();
}

void CurlRequest::SetRoute() {
    // sizeof counts the closing NUL, so this takes 6 characters, the length of "https:".
    const bool encrypted = EqualsIgnoringCase(std::string_view(m_Exchange->m_Url).substr(0, sizeof "https"), "https:");
    curl_easy_setopt(m_Handle, CURLOPT_URL, m_Exchange->m_Url.c_str());
    curl_easy_setopt(m_Handle, CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
    // Curl would by default repeat a redirected post as a GET without its body. A 302 to a post
    // therefore ends as the error "HTTP 302".
    curl_easy_setopt(m_Handle, CURLOPT_FOLLOWLOCATION, m_Exchange->m_PostedBody ? 0L : 1L);
    curl_easy_setopt(m_Handle, CURLOPT_MAXREDIRS, kMaxRedirections);
    // A request that began encrypted may not be redirected to plain http.
    curl_easy_setopt(m_Handle, CURLOPT_REDIR_PROTOCOLS_STR, encrypted ? "https" : "http,https");
}

void CurlRequest::SetContent() {
    for (const std::string& header : m_Exchange->m_Options.m_Headers)
        m_Headers = curl_slist_append(m_Headers, header.c_str());
    curl_easy_setopt(m_Handle, CURLOPT_HTTPHEADER, m_Headers);
    curl_easy_setopt(m_Handle, CURLOPT_USERAGENT, "VaultsOfEbrin/" EBRIN_VERSION);
    if (const auto& body = m_Exchange->m_PostedBody) {
        // The explicit size lets the body hold NUL bytes. Curl does not copy the body, so it has
        // to stay unchanged in the exchange until the transfer ends.
        curl_easy_setopt(m_Handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body->size()));
        curl_easy_setopt(m_Handle, CURLOPT_POSTFIELDS, body->data());
    }

    // Any return value other than `count` makes curl abort with CURLE_WRITE_ERROR. The variable's
    // type turns the lambda into the plain function pointer that a variadic call needs.
    const curl_write_callback receive = [](char* bytes, std::size_t, std::size_t count, void* request) -> std::size_t {
        return static_cast<CurlRequest*>(request)->Receive({bytes, count}) ? count : 0;
    };
    curl_easy_setopt(m_Handle, CURLOPT_WRITEFUNCTION, receive);
    curl_easy_setopt(m_Handle, CURLOPT_WRITEDATA, this);
}

void CurlRequest::SetLimits() {
    const HttpOptions& options = m_Exchange->m_Options;
    curl_easy_setopt(m_Handle, CURLOPT_CONNECTTIMEOUT, static_cast<long>(options.m_StallTimeout.count()));
    // Together with the limit of 1 byte a second, this ends a transfer that stands still for the
    // stall timeout. Curl reads this time in seconds, but the total one in milliseconds.
    curl_easy_setopt(m_Handle, CURLOPT_LOW_SPEED_TIME, static_cast<long>(options.m_StallTimeout.count()));
    curl_easy_setopt(m_Handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(m_Handle, CURLOPT_TIMEOUT_MS, static_cast<long>(options.m_TotalTimeout.count()));
    curl_easy_setopt(m_Handle, CURLOPT_NOSIGNAL, 1L);
    // Otherwise dropping a request waits for its name lookup, and holds up every other one.
    curl_easy_setopt(m_Handle, CURLOPT_QUICK_EXIT, 1L);
}

bool CurlRequest::Receive(std::string_view bytes) {
    std::string& body = m_Exchange->m_Body;
    // The body never exceeds the maximum, so the subtraction cannot wrap. With a maximum of 10 and
    // 8 bytes held, a piece of 3 is refused whole.
    if (bytes.size() > m_Exchange->m_Options.m_MaxBodySize - body.size()) return false;
    body += bytes;

    curl_off_t announced = 0;
    curl_easy_getinfo(m_Handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
    // Curl reports -1 when the server announced no length; the progress then stays as it was.
    if (announced > 0)
        m_Exchange->m_Progress = std::min(1.0f, static_cast<float>(body.size()) / static_cast<float>(announced));
    return true;
}

}  // namespace ebrin
