#pragma once

#include <functional>
#include <memory>
#include <string>

namespace ebrin {

class Component;

enum class SignInOutcome { Succeeded, Cancelled, Failed };

struct GoogleSignInConfiguration {
    std::string m_WebClientId;
    bool m_RequestEmail = true;
    bool m_RequestIdToken = true;
    bool m_UseGameSignIn = false;
};

struct GoogleSignInResult {
    SignInOutcome m_Outcome = SignInOutcome::Failed;
    std::string m_Email;
    std::string m_IdToken;
    /// The name of a failure's status. Empty for a failure that did not come from Google's client.
    std::string m_Status;
    std::string m_Message;
};

struct AppleSignInRequest {
    std::string m_HashedNonce;
    bool m_IncludeEmail = true;
    bool m_IncludeFullName = true;
};

struct AppleSignInResult {
    enum class Kind { AppleId, OtherCredential, Error };

    Kind m_Kind = Kind::Error;
    std::string m_IdentityToken;
    std::string m_AuthorizationCode;
    std::string m_ErrorCode;
    std::string m_ErrorDomain;
};

/// A phone's own means of choosing an account. Answers come on the main thread.
class SignInKit {
public:
    /// The scripted kit where the setting "SignInScript" names one, and otherwise a kit that fails as unavailable.
    /// It must not outlive `host`.
    static std::unique_ptr<SignInKit> Create(Component& host);

    virtual ~SignInKit() = default;

    /// Signs the last account out first, so that the chooser always shows.
    virtual void ChooseGoogleAccount(const GoogleSignInConfiguration& configuration,
                                     std::function<void(const GoogleSignInResult&)> done) = 0;
    virtual void LoginWithAppleId(const AppleSignInRequest& request,
                                  std::function<void(const AppleSignInResult&)> done) = 0;
};

}  // namespace ebrin
