#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/ui/graphics/Text.h"
#include "foundation/runtime/Secrets.h"
#include "frontend/login/UILogin.h"
#include "frontend/signin/WebAnswer.h"
#include "net/lobby/LobbyNetworkManager.h"

namespace ebrin {
namespace {

constexpr int kNonceLength = 32;

}  // namespace

void UILogin::PrepareExternalSignIn() {
    const DevicePlatform platform = Device::RunningPlatform();
    m_ButtonGoogle->SetActive(platform == DevicePlatform::Android);
    m_ButtonApple->SetActive(platform == DevicePlatform::IPhonePlayer);
    if (!Device::IsMobile()) return;

    if (platform == DevicePlatform::Android) configuration = {WebAnswer::Setting("GoogleWebClientId")};
    m_SignInKit = SignInKit::Create(*this);
    CheckFirebaseDependencies();
}

void UILogin::CheckFirebaseDependencies() {
    try {
        const FirebaseAuth auth(*this);
        const FirebaseAuth::DependencyStatus status = auth.CheckDependencies();
        if (status == FirebaseAuth::DependencyStatus::Available) {
            authFirebase.emplace(auth);
        } else {
            ShowStatus(fmt::format("Could not resolve all Firebase dependencies: {}", EnumName(status)));
        }
    } catch (const std::invalid_argument& fault) {
        ShowStatus(fmt::format("Dependency check was not completed. Error : {}", fault.what()));
    }
}

void UILogin::ShowStatus(const std::string& text) {
    statusText->SetText(text);
    statusText->Object().SetActive(true);
}

void UILogin::OnLogIn() {
    Device::RunningPlatform() == DevicePlatform::IPhonePlayer ? OnLogIOS() : OnLogInGoogle();
}

void UILogin::OnLogInGoogle() {
    if (!configuration) return;
    m_SignInKit->ChooseGoogleAccount(*configuration, std::bind_front(&UILogin::OnAuthenticationFinished, this));
}

void UILogin::OnAuthenticationFinished(const GoogleSignInResult& result) {
    if (result.m_Outcome == SignInOutcome::Succeeded) {
        ShowStatus("Auth");
        LobbyNetworkManager::m_LoginGoogle.m_AccountName = result.m_Email;
        LobbyNetworkManager::m_LoginGoogle.m_Pwd = result.m_IdToken;
        SignInWithGoogleOnFirebase(result.m_IdToken);
    } else if (result.m_Outcome == SignInOutcome::Cancelled) {
        ShowStatus("Canceled");
    } else if (result.m_Status.empty()) {
        ShowStatus("Got Unexpected Exception?!?" + result.m_Message);
    } else {
        ShowStatus(fmt::format("Got Error: {} {}", result.m_Status, result.m_Message));
        Log::Info("{}", result.m_Message);
    }
}

void UILogin::SignInWithGoogleOnFirebase(const std::string& idToken) {
    SignInOnFirebase(FirebaseCredential::OfGoogle(idToken), [this](const FirebaseResult<FirebaseUser>& result) {
        if (result.m_Outcome == SignInOutcome::Succeeded) return LoginWithTokenOf(result.m_Value, false);
        if (result.m_ErrorCode == 0) return ShowStatus("Exception");
        ShowStatus(fmt::format("\nError code = {} Message = {}", result.m_ErrorCode, result.m_Error));
    });
}

void UILogin::OnLogIOS() {
    PerformLoginWithAppleIdAndFirebase([this](const FirebaseUser* user) {
        if (user) LoginWithTokenOf(*user, true);
    });
}

void UILogin::PerformLoginWithAppleIdAndFirebase(const UserCallback& done) {
    const std::string rawNonce = Utils::GenerateRandomString(kNonceLength);
    Log::Info("Perform login apple");
    const AppleSignInRequest request{Utils::GenerateSHA256NonceFromRawNonce(rawNonce)};
    m_SignInKit->LoginWithAppleId(request, [=, this](const AppleSignInResult& result) {
        if (result.m_Kind == AppleSignInResult::Kind::AppleId) {
            PerformFirebaseAuthentication(result, rawNonce, done);
        } else if (result.m_Kind == AppleSignInResult::Kind::Error) {
            ShowStatus(fmt::format("Error {} {}", result.m_ErrorCode, result.m_ErrorDomain));
        }
    });
}

void UILogin::PerformFirebaseAuthentication(const AppleSignInResult& apple, const std::string& rawNonce,
                                            const UserCallback& done) {
    Log::Info("Perform login apple auth");
    SignInOnFirebase(FirebaseCredential::OfApple(apple, rawNonce),
                     [done](const FirebaseResult<FirebaseUser>& result) { HandleSignInWithUser(result, done); });
}

void UILogin::HandleSignInWithUser(const FirebaseResult<FirebaseUser>& result, const UserCallback& done) {
    switch (result.m_Outcome) {
        case SignInOutcome::Cancelled: Log::Info("Firebase auth was canceled"); return done(nullptr);
        case SignInOutcome::Failed: Log::Info("Firebase auth failed"); return done(nullptr);
        case SignInOutcome::Succeeded:
            Log::Info("Firebase auth completed | User ID:{}", result.m_Value.m_UserId);
            return done(&result.m_Value);
    }
}

void UILogin::SignInOnFirebase(const FirebaseCredential& credential,
                               std::function<void(const FirebaseResult<FirebaseUser>&)> done) {
    if (!authFirebase) return ShowStatus("Firebase Authentication is not available.");
    authFirebase->SignInWithCredential(credential, std::move(done));
}

void UILogin::LoginWithTokenOf(const FirebaseUser& user, bool tokenIsAccountName) {
    authFirebase->RefreshToken(user, [=, this](const FirebaseResult<std::string>& token) {
        if (token.m_Outcome == SignInOutcome::Cancelled) return ShowStatus("TokenAsync was canceled.");
        if (token.m_Outcome == SignInOutcome::Failed)
            return ShowStatus("TokenAsync encountered an error: " + token.m_Error);

        if (tokenIsAccountName) LobbyNetworkManager::m_LoginGoogle.m_AccountName = token.m_Value;
        LobbyNetworkManager::m_LoginGoogle.m_Pwd = token.m_Value;
        ShowStatus("Connection");
        Login(false);
    });
}

}  // namespace ebrin
