/*
 * Emulates a sign-in in three steps: a chooser hands out a provider token, the exchange turns it
 * into a refresh token, and the refresh turns that into the id token under which the account is
 * registered. The chooser leaves the hashed nonce for the exchange, and the exchange leaves the
 * kind of provider for the refresh, so the steps must come in this order. A command can make one
 * step at a time fail in a chosen way.
 */
#include <nlohmann/json.hpp>

#include "foundation/runtime/Secrets.h"
#include "sandbox/lobby/Accounts.h"
#include "sandbox/web/WebServer.h"

namespace ebrin::sandbox {
namespace {

/// The phones' account choosers, and the two calls of Firebase Authentication behind them. Each step checks what the
/// one before handed out, and the lobby knows only the last token.
class SignInEmulator : public Topic {
public:
    explicit SignInEmulator(Sandbox& sandbox) : m_Accounts(sandbox.Get<Accounts>()) {
        WebServer& web = sandbox.Get<WebServer>();
        // All three point at the same server; the paths registered below tell the services apart.
        for (const char* key : {"SignInScript", "FirebaseIdentityAddress", "FirebaseTokenAddress"})
            sandbox.m_ClientConfig[key] = web.Address();
        sandbox.m_ClientConfig["FirebaseApiKey"] = m_ApiKey;

        web.On("/google", [this](const WebRequest&) { return ChooseGoogleAccount(); });
        web.On("/apple", [this](WebRequest request) { return ChooseAppleId(request.m_Parameters["nonce"]); });
        web.On("/v1/accounts:signInWithIdp", std::bind_front(&SignInEmulator::Exchange, this));
        web.On("/v1/token", std::bind_front(&SignInEmulator::Refresh, this));

        sandbox.AddCommand("signin STEP OUTCOME", "makes the chooser, exchange or token step cancel, refuse or garble",
                           [this](Arguments& arguments) {
                               m_FailingStep = OneOf(arguments.Word(), {"chooser", "exchange", "token"});
                               m_Failure = OneOf(arguments.Word(), {"cancel", "refuse", "garble"});
                           });
        // Clearing the step is enough: FailureOf then matches no step, and the outcome left in
        // m_Failure is not used.
        sandbox.AddCommand("signin ok", "lets every step succeed", [this](Arguments&) { m_FailingStep.clear(); });
    }

private:
    static constexpr char kEmail[] = "traveller@example.org";
    static constexpr int kRefused = 400;
    static constexpr int kCancelled = 499;

    // Returns the word if it is listed and otherwise throws, so a typing error is reported instead
    // of silently matching no step.
    static std::string OneOf(const std::string& word, std::initializer_list<std::string_view> words) {
        if (std::ranges::count(words, word) == 0) throw Refusal("'{}' is not a step or an outcome", word);
        return word;
    }

    static WebReply Refuse(const std::string& message) {
        return {nlohmann::json{{"error", {{"code", kRefused}, {"message", message}}}}.dump(), kRefused};
    }

    // Empty when the step is to succeed.
    std::string FailureOf(std::string_view step) const { return step == m_FailingStep ? m_Failure : ""; }

    WebReply ChooseGoogleAccount() const {
        const std::string failure = FailureOf("chooser");
        if (failure == "cancel") return WebReply::Of({{"outcome", "Cancelled"}});
        if (failure == "refuse") return WebReply::Of({{"status", "NetworkError"}, {"message", "No signal."}});
        // Has neither an outcome nor a status, unlike the other replies.
        if (failure == "garble") return WebReply::Of({{"message", " The chooser broke."}});
        return WebReply::Of({{"outcome", "Succeeded"}, {"email", kEmail}, {"token", m_ProviderToken}});
    }

    WebReply ChooseAppleId(const std::string& hashedNonce) {
        const std::string failure = FailureOf("chooser");
        if (failure == "garble") return WebReply::Of({{"kind", "OtherCredential"}});
        if (!failure.empty()) return WebReply::Of({{"code", failure == "cancel" ? 1 : 2}, {"domain", "Sandbox"}});
        // Kept only when the chooser succeeds, so a cancelled or failed attempt leaves the hash of
        // the one before.
        m_HashedNonce = hashedNonce;
        return WebReply::Of({{"kind", "AppleId"}, {"token", m_ProviderToken}, {"authorization", NewSecret()}});
    }

    /// A refusal quotes the token, which the client must not show.
    std::optional<WebReply> Objection(std::string_view step, WebRequest& request, const std::string& token,
                                      bool isValid) const {
        // The order matters: a wrong API key is refused whatever failure is set, and a set failure
        // wins over a valid token. A garbled reply has status 200 and a body that is not JSON, so
        // only parsing it reveals the failure. No value means that the step may go on.
        const std::string failure = FailureOf(step);
        if (request.m_Parameters["key"] != m_ApiKey) return Refuse("API_KEY_INVALID");
        if (failure == "cancel") return WebReply{.m_Status = kCancelled};
        if (failure == "garble") return WebReply{"<html>"};
        if (failure == "refuse" || !isValid) return Refuse("INVALID_TOKEN : " + token);
        return std::nullopt;
    }

    WebReply Exchange(WebRequest request) {
        // The form is nested: the body is JSON, and its postBody is a string of URL-encoded
        // fields. A body without it throws, and the task that runs the handler carries the
        // exception to the waiting server thread.
        auto form = WebServer::ReadForm(nlohmann::json::parse(request.m_Body).at("postBody"));
        m_IsApple = form["providerId"] == "apple.com";
        // For Google the token alone decides. For Apple the raw nonce sent here must also hash to
        // the value the chooser was given, which ties the exchange to that attempt.
        const bool isValid = form["id_token"] == m_ProviderToken &&
                             (!m_IsApple || Utils::GenerateSHA256NonceFromRawNonce(form["nonce"]) == m_HashedNonce);
        return Objection("exchange", request, form["id_token"], isValid)
            .value_or(WebReply::Of({{"localId", "traveller"}, {"refreshToken", m_RefreshToken}}));
    }

    WebReply Refresh(WebRequest request) {
        const std::string token = request.m_Parameters["refresh_token"];
        if (const auto objection = Objection("token", request, token, token == m_RefreshToken)) return *objection;
        // Google accounts go by the email, Apple ones by the id token. The account is added before
        // the token is returned, so the lobby can know it by the time the client presents it, and
        // a repeated sign-in finds it already there.
        const std::string account = m_IsApple ? m_IdToken : kEmail;
        if (!m_Accounts.Find(account)) m_Accounts.Add(account, m_IdToken);
        return WebReply::Of({{"id_token", m_IdToken}});
    }

    Accounts& m_Accounts;
    // These four are made once per instance, so every sign-in in a session gets the same tokens,
    // and a new session accepts none of the old ones.
    const std::string m_ApiKey = NewSecret();
    const std::string m_ProviderToken = NewSecret();
    const std::string m_RefreshToken = NewSecret();
    const std::string m_IdToken = NewSecret();
    std::string m_HashedNonce;
    bool m_IsApple = false;
    std::string m_FailingStep;
    std::string m_Failure;
};

REGISTER_TOPIC(SignInEmulator);

}  // namespace
}  // namespace ebrin::sandbox
