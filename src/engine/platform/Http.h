#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace ebrin {

struct HttpExchange;

struct HttpOptions {
    /// Whole lines, such as "Accept: application/json".
    std::vector<std::string> m_Headers;
    /// How long the server may take to accept the connection, and then how long it may stay silent.
    std::chrono::seconds m_StallTimeout{20};
    std::chrono::milliseconds m_TotalTimeout = std::chrono::minutes(30);
    /// A longer answer fails the transfer.
    std::size_t m_MaxBodySize = std::size_t{512} << 20;
};

/// A request in flight. It advances on a background thread whether or not frames run, and is cancelled when dropped.
class HttpTransfer {
public:
    explicit HttpTransfer(std::shared_ptr<HttpExchange> exchange);
    HttpTransfer(HttpTransfer&&) noexcept = default;
    HttpTransfer& operator=(HttpTransfer&& other) noexcept;
    ~HttpTransfer();

    bool IsDone() const;
    /// Blocks until it is done.
    void Wait() const;

    /// From 0 to 1. It stays at 0 until the end when the server announces no length.
    float Progress() const;

    /// Done, with the whole answer and a status from 200 to 299.
    bool Succeeded() const;
    /// What went wrong on the network, or "HTTP 404". Empty until it is done, and after a success.
    std::string Error() const;
    /// 0 until it is done, and when no server answered.
    int Status() const;

    /// Empty until it is done, and after a network failure. An error status keeps its body.
    const std::string& Body() const;
    std::string TakeBody();

private:
    std::shared_ptr<HttpExchange> m_Exchange;
};

/// Certificates are checked, only http and https are spoken, and loopback never goes through a proxy.
namespace Http {

/// Follows redirections, but never from https to http.
[[nodiscard]] HttpTransfer Get(std::string url, HttpOptions options = {});

/// Follows no redirection: the body is meant for this address alone.
[[nodiscard]] HttpTransfer Post(std::string url, const std::string& contentType, std::string body,
                                HttpOptions options = {});

}  // namespace Http
}  // namespace ebrin
