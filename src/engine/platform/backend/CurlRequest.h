#pragma once

#include <memory>
#include <string>

#include <curl/curl.h>

#include "engine/platform/backend/HttpExchange.h"

namespace ebrin {

/// One exchange as curl carries it out. It is part of `multi` for as long as it lives.
class CurlRequest {
public:
    CurlRequest(CURLM* multi, std::shared_ptr<HttpExchange> exchange);
    CurlRequest(const CurlRequest&) = delete;
    CurlRequest& operator=(const CurlRequest&) = delete;
    ~CurlRequest();

    CURL* Handle() const { return m_Handle; }
    bool IsOver() const { return m_Exchange->m_Done || m_Exchange->m_Cancelled; }

    /// Publishes the answer.
    void Finish(CURLcode result);

private:
    void SetRoute();
    void SetContent();
    void SetLimits();
    bool Receive(std::string_view bytes);

    CURLM* m_Multi;
    CURL* m_Handle = curl_easy_init();
    curl_slist* m_Headers = nullptr;
    std::shared_ptr<HttpExchange> m_Exchange;
};

}  // namespace ebrin
