/*
 * Checks web addresses with libcurl's URL parser and escapes text with its encoder. IsWeb and
 * IsSecure both rest on ParseWebAddress, which yields a scheme and a host for http and https
 * alone.
 */
#include "engine/platform/Url.h"

#include <memory>
#include <optional>

#include <arpa/inet.h>
#include <curl/curl.h>

#include "engine/core/Strings.h"

namespace ebrin {
namespace {

struct WebAddress {
    std::string m_Scheme;
    std::string m_Host;
};

std::string TakeCurlText(char* text) {
    // Owned from the start, the text is freed even if copying it throws. Null becomes an empty
    // string.
    const std::unique_ptr<char, decltype(&curl_free)> owned(text, curl_free);
    return text ? text : "";
}

std::string UrlPart(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    curl_url_get(url, part, &text, 0);
    return TakeCurlText(text);
}

std::optional<WebAddress> ParseWebAddress(const std::string& text) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    // Curl reads up to the first zero byte, so it would judge only the front of such a text.
    if (text.find('\0') != std::string::npos) return std::nullopt;
    if (curl_url_set(url.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) return std::nullopt;
    WebAddress address{UrlPart(url.get(), CURLUPART_SCHEME), UrlPart(url.get(), CURLUPART_HOST)};
    if (address.m_Scheme != "http" && address.m_Scheme != "https") return std::nullopt;
    return address;
}

bool IsLoopbackHost(const std::string& host) {
    in_addr address{};
    // In host byte order a shift by 24 bits leaves the first of the four numbers, so every address
    // that starts with 127 counts.
    if (inet_pton(AF_INET, host.c_str(), &address) == 1)
        return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
    // Curl keeps the brackets around an IPv6 host.
    return host == "[::1]" || EqualsIgnoringCase(host, "localhost");
}

}  // namespace

bool Url::IsWeb(const std::string& url) {
    return ParseWebAddress(url).has_value();
}

bool Url::IsSecure(const std::string& url) {
    const auto address = ParseWebAddress(url);
    return address && (address->m_Scheme == "https" || IsLoopbackHost(address->m_Host));
}

std::string Url::Escape(std::string_view text) {
    // To curl a length of zero means "up to the terminator", which a view need not have.
    if (text.empty()) return {};
    // A slash is encoded too, as %2F, so escape a path segment by segment.
    return TakeCurlText(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())));
}

}  // namespace ebrin
