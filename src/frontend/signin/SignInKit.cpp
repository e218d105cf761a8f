/*
 * Chooses and implements the means of signing in with Google or Apple. Create returns a kit that
 * asks a scripted server over HTTP, or else one that fails each request at once. Both report
 * through the same callbacks, so callers need not know which one they hold.
 */
#include "frontend/signin/SignInKit.h"

#include <nlohmann/json.hpp>

#include "engine/core/Enum.h"
#include "engine/platform/Url.h"
#include "frontend/signin/WebAnswer.h"

namespace ebrin {
namespace {

class UnavailableKit : public SignInKit {
public:
    // Calls done before returning, so the caller must be ready for the answer inside its own call.
    // The outcome keeps its default, Failed.
    void ChooseGoogleAccount(const GoogleSignInConfiguration&,
                             std::function<void(const GoogleSignInResult&)> done) override {
        done({.m_Status = "Unavailable", .m_Message = "This build has no Google account chooser."});
    }

    void LoginWithAppleId(const AppleSignInRequest&, std::function<void(const AppleSignInResult&)> done) override {
        done({.m_ErrorCode = "0", .m_ErrorDomain = "Sign in with Apple is unavailable in this build."});
    }
};

/// Asks a server on this machine what the player would have chosen.
class ScriptedKit : public SignInKit {
public:
    ScriptedKit(Component& host, std::string address) : m_Host(host), m_Address(std::move(address)) {}

    void ChooseGoogleAccount(const GoogleSignInConfiguration& configuration,
                             std::function<void(const GoogleSignInResult&)> done) override {
        Ask("/google?client=" + Url::Escape(configuration.m_WebClientId), [done](const auto& text) {
            // A missing or unknown outcome name counts as Failed, so a garbled answer is not taken
            // for a sign-in.
            done({EnumFromName<SignInOutcome>(text("outcome")).value_or(SignInOutcome::Failed), text("email"),
                  text("token"), text("status"), text("message")});
        });
    }

    void LoginWithAppleId(const AppleSignInRequest& request,
                          std::function<void(const AppleSignInResult&)> done) override {
        using Kind = AppleSignInResult::Kind;
        // The nonce is not escaped, so it must already suit a URL, as a hexadecimal digest does.
        Ask("/apple?nonce=" + request.m_HashedNonce, [done](const auto& text) {
            done({EnumFromName<Kind>(text("kind")).value_or(Kind::Error), text("token"), text("authorization"),
                  text("code"), text("domain")});
        });
    }

private:
    template <class Read>
    void Ask(const std::string& path, Read read) {
        // The transfer's status is ignored: without a JSON body every text is "", which the
        // callers above turn into Failed or Error.
        WebAnswer::Await(m_Host, Http::Get(m_Address + path, WebAnswer::Limits()),
                         [read](const HttpTransfer&, const nlohmann::json& answer) {
                             // The reader refers to the answer, so it may be used only during this
                             // call.
                             read([&](const char* name) { return WebAnswer::TextOf(answer, name); });
                         });
    }

    Component& m_Host;
    std::string m_Address;
};

}  // namespace

std::unique_ptr<SignInKit> SignInKit::Create(Component& host) {
    const std::string script = WebAnswer::Setting("SignInScript");
    // An https address does not select the scripted kit: the address must be plain http and still
    // pass Url::IsSecure.
    const bool isOnLoopback = script.starts_with("http://") && Url::IsSecure(script);
    if (isOnLoopback) return std::make_unique<ScriptedKit>(host, script);
    return std::make_unique<UnavailableKit>();
}

}  // namespace ebrin
