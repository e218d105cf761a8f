/*
 * Exchanges a Google or Apple credential for a Firebase user, and that user's refresh token for an
 * ID token. Both requests are posts that go through WebAnswer::Await, and FirebaseResultOf turns
 * the answer into one result for the caller's callback. The settings are read once, in the
 * constructor, and the requests do not check them, so CheckDependencies belongs before the first
 * request.
 */
#include "frontend/signin/FirebaseAuth.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/Strings.h"
#include "engine/platform/Url.h"
#include "frontend/signin/WebAnswer.h"

namespace ebrin {
namespace {

constexpr int kCancelledStatus = 499;

/// The service writes "REASON : details", and the details may quote the token that it was sent.
std::string ReasonIn(const std::string& message) {
    // "REASON : details" gives "REASON". Without a colon, find returns npos and the whole message
    // is kept.
    return std::string(Trim(std::string_view(message).substr(0, message.find(':'))));
}

template <class Value>
FirebaseResult<Value> FirebaseResultOf(const HttpTransfer& transfer, const nlohmann::json& answer, Value value,
                                       bool isWhole) {
    // A transfer can succeed and still lack the token, so the caller says through isWhole whether
    // the value is usable.
    if (transfer.Succeeded() && isWhole) return {SignInOutcome::Succeeded, std::move(value)};
    if (transfer.Succeeded()) return {.m_Error = "The answer holds no token"};
    if (transfer.Status() == kCancelledStatus) return {SignInOutcome::Cancelled};

    // Member gives null for a missing "error", so both texts below come out empty: the code
    // becomes 0 and the transfer's own error is reported.
    const nlohmann::json& error = WebAnswer::Member(answer, "error");
    const std::string reason = ReasonIn(WebAnswer::TextOf(error, "message"));
    return {.m_ErrorCode = ParseNumber<int>(WebAnswer::TextOf(error, "code")).value_or(0),
            .m_Error = reason.empty() ? transfer.Error() : reason};
}

std::string FormOf(const FirebaseCredential& credential) {
    // The provider goes in unescaped, so it must hold no character with a meaning in a form;
    // "google.com" and "apple.com" hold none.
    std::string form = "providerId=" + credential.m_ProviderId + "&id_token=" + Url::Escape(credential.m_IdToken);
    if (!credential.m_RawNonce.empty()) form += "&nonce=" + Url::Escape(credential.m_RawNonce);
    if (!credential.m_AccessToken.empty()) form += "&access_token=" + Url::Escape(credential.m_AccessToken);
    return form;
}

}  // namespace

FirebaseAuth::FirebaseAuth(Component& host)
    : m_Host(host),
      m_ApiKey(WebAnswer::Setting("FirebaseApiKey")),
      m_IdentityAddress(WebAnswer::Setting("FirebaseIdentityAddress")),
      m_TokenAddress(WebAnswer::Setting("FirebaseTokenAddress")) {}

FirebaseAuth::DependencyStatus FirebaseAuth::CheckDependencies() const {
    // The addresses come before the key: an insecure address is reported even when the key is
    // missing too.
    for (const std::string& address : {m_IdentityAddress, m_TokenAddress}) {
        if (!Url::IsWeb(address)) throw std::invalid_argument("'" + address + "' is not a web address");
        if (!Url::IsSecure(address)) return DependencyStatus::InsecureAddress;
    }
    return m_ApiKey.empty() ? DependencyStatus::MissingApiKey : DependencyStatus::Available;
}

void FirebaseAuth::SignInWithCredential(const FirebaseCredential& credential,
                                        std::function<void(const FirebaseResult<FirebaseUser>&)> done) const {
    // The service wants a redirection address even where nothing is redirected.
    const nlohmann::json request{
        {"postBody", FormOf(credential)}, {"requestUri", "http://localhost"}, {"returnSecureToken", true}};
    const std::string url = m_IdentityAddress + "/v1/accounts:signInWithIdp?key=" + Url::Escape(m_ApiKey);
    WebAnswer::Await(
        m_Host, Http::Post(url, "application/json", request.dump(), WebAnswer::Limits()),
        [done = std::move(done)](const HttpTransfer& transfer, const nlohmann::json& answer) {
            const FirebaseUser user{WebAnswer::TextOf(answer, "localId"), WebAnswer::TextOf(answer, "refreshToken")};
            // The refresh token decides success, because RefreshToken can do nothing with a user
            // that lacks it.
            done(FirebaseResultOf(transfer, answer, user, !user.m_RefreshToken.empty()));
        });
}

void FirebaseAuth::RefreshToken(const FirebaseUser& user,
                                std::function<void(const FirebaseResult<std::string>&)> done) const {
    const std::string form = "grant_type=refresh_token&refresh_token=" + Url::Escape(user.m_RefreshToken);
    const std::string url = m_TokenAddress + "/v1/token?key=" + Url::Escape(m_ApiKey);
    WebAnswer::Await(m_Host, Http::Post(url, "application/x-www-form-urlencoded", form, WebAnswer::Limits()),
                     [done = std::move(done)](const HttpTransfer& transfer, const nlohmann::json& answer) {
                         const std::string token = WebAnswer::TextOf(answer, "id_token");
                         done(FirebaseResultOf(transfer, answer, token, !token.empty()));
                     });
}

}  // namespace ebrin
