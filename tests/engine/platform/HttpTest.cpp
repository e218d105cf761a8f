/*
 * Runs the HTTP client against a real httplib server on a loopback port, so that redirects, cut
 * bodies, stalls and refused connections happen over real sockets. The fixture registers its
 * routes first and only then starts the server's thread, and the tests build their URLs from the
 * port that was bound. A test starts a transfer, waits for it or polls its progress, then looks at
 * its status, error or body. The last test serves over TLS with a certificate made on the spot.
 */
#include <atomic>
#include <cstdlib>
#include <thread>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <openssl/x509.h>

#include "engine/platform/Http.h"
#include "engine/platform/Url.h"
#include "tests/support/Eventually.h"

namespace ebrin {
namespace {

using namespace std::chrono_literals;
using httplib::Request;
using httplib::Response;
using testing::HasSubstr;

HttpTransfer Finished(HttpTransfer transfer) {
    transfer.Wait();
    return transfer;
}

/// Serves on a free loopback port for as long as it lives.
class Listening {
public:
    // Members are set up in the order they are declared, so the port is bound before the thread
    // starts to listen on it.
    explicit Listening(httplib::Server& server)
        : m_Server(server),
          m_Port(server.bind_to_any_port("127.0.0.1")),
          m_Thread([&server] { server.listen_after_bind(); }) {
        EXPECT_TRUE(Eventually([&server] { return server.is_running(); }));
    }
    // The stop has to come first: the thread is joined when it is destroyed right after, and
    // listen_after_bind returns only once the server stops.
    ~Listening() { m_Server.stop(); }

    std::string At(std::string_view path, std::string_view scheme = "http") const {
        return fmt::format("{}://127.0.0.1:{}{}", scheme, m_Port, path);
    }

private:
    httplib::Server& m_Server;
    int m_Port;
    std::jthread m_Thread;
};

class HttpClient : public testing::Test {
protected:
    HttpClient() {
        // An idle connection would hold up the server's stop.
        m_Server.set_keep_alive_max_count(1);
        m_Server.Get("/hello", [](const Request&, Response& response) { response.body = "hello"; });
        m_Server.Get("/cut", [](const Request&, Response& response) {
            response.set_content_provider(4, "text/plain",
                                          [](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                              // Promises four bytes but gives two: the call at
                                              // offset 2 returns false, which ends the response
                                              // short.
                                              return offset == 0 && sink.write("ab", 2);
                                          });
        });
        m_Server.Get("/stall", [this](const Request&, Response& response) {
            const auto sendHalf = [](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                std::this_thread::sleep_for(1ms);
                // After two of four bytes it goes on without writing for as long as the client
                // stays connected, so progress rests at a half. Once the client is gone the
                // provider ends and its releaser sets m_HungUp.
                return offset == 0 ? sink.write("ab", 2) : sink.is_writable();
            };
            response.set_content_provider(4, "text/plain", sendHalf, [this](bool) { m_HungUp = true; });
        });
        const auto redirect = [](const Request& request, Response& response) {
            response.set_redirect(request.get_param_value("to"), 307);
        };
        m_Server.Get("/moved", redirect).Post("/moved", redirect);
        m_Server.Post("/echo", [](const Request& request, Response& response) {
            response.status = 400;
            response.body = request.get_header_value("Content-Type") + request.get_header_value("X-Key") + request.body;
        });
        m_Host.emplace(m_Server);
    }

    // Declared before m_Host, and so destroyed after it: the server thread, whose handlers use
    // this flag, has ended by then.
    std::atomic<bool> m_HungUp = false;
    httplib::Server m_Server;
    std::optional<Listening> m_Host;
};

TEST_F(HttpClient, GetsThroughARedirectionAndNeverAsksAProxyForLoopback) {
    const std::string proxy = std::getenv("http_proxy") ? std::getenv("http_proxy") : "";
    setenv("http_proxy", "http://127.0.0.1:1", 1);
    // Escaped, the whole target stays in one parameter. Otherwise the server would read &b as a
    // second parameter of /moved.
    const HttpTransfer transfer = Finished(Http::Get(m_Host->At("/moved?to=" + Url::Escape("/hello?a=1&b"))));
    setenv("http_proxy", proxy.c_str(), 1);
    EXPECT_TRUE(transfer.Succeeded()) << transfer.Error();
    EXPECT_EQ(transfer.Body(), "hello");
    EXPECT_EQ(transfer.Progress(), 1);
}

TEST_F(HttpClient, PostsBytesToOneAddressAndKeepsTheBodyOfAnErrorStatus) {
    const std::string body("a\0b", 3);
    const HttpTransfer transfer =
        Finished(Http::Post(m_Host->At("/echo"), "text/plain", body, {.m_Headers = {"X-Key: k"}}));
    EXPECT_FALSE(transfer.Succeeded());
    EXPECT_EQ(transfer.Error(), "HTTP 400");
    EXPECT_EQ(transfer.Body(), "text/plaink" + body);
    // A 307 keeps method and body, so had the client followed it, /echo would have answered 400.
    EXPECT_EQ(Finished(Http::Post(m_Host->At("/moved?to=/echo"), "text/plain", body)).Status(), 307);
}

TEST_F(HttpClient, FailsWithoutAPartialBody) {
    // The third field is a part of the expected message. Both /cut and /stall deliver "ab" before
    // they fail, and "hello" is one byte over the limit of 4.
    const std::tuple<std::string, HttpOptions, const char*> cases[] = {
        {m_Host->At("/missing"), {}, "HTTP 404"},
        {m_Host->At("/cut"), {}, "partial"},
        {m_Host->At("/hello"), {.m_MaxBodySize = 4}, "size"},
        {m_Host->At("/stall"), {.m_TotalTimeout = 50ms}, "Timeout"},
        {m_Host->At("/moved?to=file:///etc/passwd"), {}, "protocol"},
        {"file:///etc/passwd", {}, "URL"},
        {"http://127.0.0.1:1/", {}, "connect"},
    };
    for (const auto& [url, options, error] : cases) {
        const HttpTransfer transfer = Finished(Http::Get(url, options));
        EXPECT_THAT(transfer.Error(), HasSubstr(error)) << url;
        EXPECT_EQ(transfer.Body(), "") << url;
    }
}

TEST_F(HttpClient, AStalledTransferShowsItsProgressHoldsUpNoOtherAndHangsUpWhenDropped) {
    // The long stall limit keeps the transfer from giving up by itself while the test looks at it.
    HttpTransfer transfer = Http::Get(m_Host->At("/stall"), {.m_StallTimeout = 10min});
    EXPECT_TRUE(Eventually([&] { return transfer.Progress() == 0.5f; }));
    HttpTransfer other = Finished(Http::Get(m_Host->At("/hello")));
    EXPECT_FALSE(transfer.IsDone() || m_HungUp);

    // The assignment drops the stalled transfer, which closes its connection, and takes over the
    // finished one with its body.
    transfer = std::move(other);
    EXPECT_TRUE(Eventually([this] { return m_HungUp.load(); }));
    EXPECT_EQ(transfer.TakeBody(), "hello");
}

TEST(HttpsClient, RefusesASelfSignedCertificate) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Issuer and subject are the same and the certificate is signed with its own key. Its name is
    // the address asked for and it is valid for an hour from now.
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    httplib::SSLServer server(certificate.get(), key.get());
    const Listening host(server);
    EXPECT_THAT(Finished(Http::Get(host.At("/", "https"))).Error(), HasSubstr("certificate"));
}

}  // namespace
}  // namespace ebrin
