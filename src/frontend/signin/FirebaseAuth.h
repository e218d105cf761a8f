#pragma once

#include <functional>
#include <string>

#include "frontend/signin/SignInKit.h"

namespace ebrin {

struct FirebaseCredential {
    static FirebaseCredential OfGoogle(std::string idToken) { return {"google.com", std::move(idToken)}; }
    static FirebaseCredential OfApple(const AppleSignInResult& apple, std::string rawNonce) {
        return {"apple.com", apple.m_IdentityToken, std::move(rawNonce), apple.m_AuthorizationCode};
    }

    std::string m_ProviderId;
    std::string m_IdToken;
    std::string m_RawNonce;
    std::string m_AccessToken;
};

struct FirebaseUser {
    std::string m_UserId;
    std::string m_RefreshToken;
};

template <class Value>
struct FirebaseResult {
    SignInOutcome m_Outcome = SignInOutcome::Failed;
    Value m_Value;
    /// 0 unless the service itself refused.
    int m_ErrorCode = 0;
    /// Holds no token, so it may be shown.
    std::string m_Error;
};

/// Firebase Authentication, through its REST interface. Answers come on the main thread.
class FirebaseAuth {
public:
    enum class DependencyStatus { Available, MissingApiKey, InsecureAddress };

    /// Reads the settings. Its requests end with `host`.
    explicit FirebaseAuth(Component& host);

    /// Throws std::invalid_argument for an address that is malformed.
    DependencyStatus CheckDependencies() const;

    void SignInWithCredential(const FirebaseCredential& credential,
                              std::function<void(const FirebaseResult<FirebaseUser>&)> done) const;

    /// Always gives a fresh ID token.
    void RefreshToken(const FirebaseUser& user, std::function<void(const FirebaseResult<std::string>&)> done) const;

private:
    Component& m_Host;
    std::string m_ApiKey;
    std::string m_IdentityAddress;
    std::string m_TokenAddress;
};

}  // namespace ebrin
