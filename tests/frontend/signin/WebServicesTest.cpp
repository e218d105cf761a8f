/*
 * Runs the login screen against a sandbox that plays its web services and lobby in the same
 * process. The tests set the client's configuration, open the login and then pump both sides until
 * the status text, the news or a sent message shows the outcome. Where the start of the login
 * depends on configuration, that must be in place before OpenLogin, which already runs frames.
 * Covered are news parsing, sign-in with missing or insecure addresses, and a registration after a
 * refused sign-in.
 */
#include "engine/platform/Device.h"
#include "engine/scene/Find.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/InputField.h"
#include "foundation/config/ScriptableConfig.h"
#include "frontend/login/UILogin.h"
#include "frontend/login/UIMessageNew.h"
#include "frontend/login/UIRegister.h"
#include "net/lobby/LobbyConnector.h"
#include "net/lobby/LobbyNetworkManager.h"
#include "sandbox/web/WebServer.h"
#include "tests/support/Eventually.h"
#include "tests/support/UiTest.h"

namespace ebrin {
namespace {

class WebServicesTest : public UiTest {
protected:
    void OpenLogin() {
        m_Packed.LoadInterface();
        // The login is still inactive at this point, so an ordinary search would not find it.
        m_Login = FindFirst<UILogin>(Inactive::Include);
        m_Login->Object().Parent()->SetActive(true);
        RunFrames(2);
    }

    // Steps the sandbox and then the client before it asks whether the goal is reached. Neither
    // side moves on by itself, so a plain wait would never end well.
    bool Pump(const std::function<bool()>& done) {
        return Eventually([&] {
            m_Sandbox.Update();
            RunFrames(1);
            return done();
        });
    }

    std::string Status() const {
        return static_cast<Text*>(m_Login->ReferencesIn("statusText").front().Target())->GetText();
    }

    sandbox::Sandbox m_Sandbox;
    // Refers into the sandbox above, which therefore has to be declared first.
    sandbox::WebServer& m_Web = m_Sandbox.Get<sandbox::WebServer>();
    Ref<UILogin> m_Login;
};

TEST_F(WebServicesTest, NewsShowsAsPlainTextAndBadAnswersAddNothing) {
    OpenLogin();
    // The first six must add nothing. The 404 has a well-formed body, so its status alone has to
    // rule it out. The 300'000 characters try the limit on size, and the 100'000 open brackets
    // would exhaust the stack of a parser that recurses without limit.
    const std::vector<sandbox::WebReply> replies{
        {"<html>"},
        {R"([{"title": "Not an object"}])"},
        {R"({"messages": {"title": "Not a list"}})"},
        {R"({"messages": [{"title": "An error page"}]})", 404},
        {R"({"messages": [{"title": ")" + std::string(300'000, 'x') + R"("}]})"},
        {std::string(100'000, '[')},
        {R"({"messages": [{"date": 12, "title": "<b>Bold</b>", "message": "a\\nb\nc"}, 7]})"},
    };
    std::size_t served = 0;
    m_Web.On("/api/get_messages/0/5", [&](const auto&) { return replies.at(served++); });
    ScriptableConfig::InsertKeyValueConfig("NewsSite", m_Web.Address());
    while (served < replies.size()) {
        m_Login->GetNews();
        // Waits until this request has been answered before the next is made, so that the replies
        // are used one by one and in order.
        ASSERT_TRUE(Pump([&, before = served] { return served > before; }));
    }
    ASSERT_TRUE(Pump([] { return static_cast<bool>(FindFirst<UIMessageNew>()); }));

    const auto items = FindAll<UIMessageNew>();
    // Both come from the last reply: the object, and the bare 7, which becomes an item with empty
    // texts.
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->m_Date->GetText(), "12");
    EXPECT_EQ(items[0]->m_Title->GetText(), "<b>Bold</b>");
    // The JSON holds an escaped backslash followed by n, and then a real line break. Both end up
    // as line breaks.
    EXPECT_EQ(items[0]->m_Description->GetText(), "a\nb\nc");
    EXPECT_EQ(items[1]->m_Title->GetText(), "");
}

TEST_F(WebServicesTest, NoTokenLeavesForAnAddressThatIsNotSecure) {
    Device::SetPlatform(DevicePlatform::Android);
    ScriptableConfig::InsertKeyValueConfig("SignInScript", m_Web.Address());
    ScriptableConfig::InsertKeyValueConfig("FirebaseApiKey", "key");
    ScriptableConfig::InsertKeyValueConfig("FirebaseIdentityAddress", m_Web.Address());
    // Names under .invalid never resolve, so the error expected below must come from checking the
    // address, not from a request that failed.
    ScriptableConfig::InsertKeyValueConfig("FirebaseTokenAddress", "http://tokens.ebrin.invalid");
    m_Web.On("/google", [](const auto&) { return sandbox::WebReply{R"({"outcome": "Succeeded", "token": "t"})"}; });
    OpenLogin();
    EXPECT_EQ(Status(), "Could not resolve all Firebase dependencies: InsecureAddress");

    // The chooser itself succeeds and hands over a token, yet the sign-in has to stop before the
    // exchange.
    m_Login->OnLogIn();
    EXPECT_TRUE(Pump([&] { return Status() == "Firebase Authentication is not available."; })) << Status();
}

TEST_F(WebServicesTest, WithoutAScriptTheChooserIsUnavailable) {
    Device::SetPlatform(DevicePlatform::Android);
    OpenLogin();
    EXPECT_TRUE(Status().starts_with("Dependency check was not completed."));

    m_Login->OnLogIn();
    EXPECT_TRUE(Status().starts_with("Got Error: Unavailable"));
}

TEST_F(WebServicesTest, AnAcceptedRegistrationLogsTheNewAccountInAfterARefusedExchange) {
    Device::SetPlatform(DevicePlatform::Android);
    m_Sandbox.StartEveryTopic();
    for (const auto& [key, value] : m_Sandbox.m_ClientConfig) ScriptableConfig::InsertKeyValueConfig(key, value);
    // The refusal is set before the login opens, so that it already holds for the first exchange.
    m_Sandbox.Execute("signin exchange refuse");
    OpenLogin();
    FindFirst<LobbyNetworkManager>(Inactive::Include)->SetEnabled(true);
    ASSERT_TRUE(Pump([] { return LobbyConnector::IsUp(); }));

    // The chooser's answer is kept although Firebase refused it.
    m_Login->OnLogIn();
    ASSERT_TRUE(Pump([&] { return Status().starts_with("\nError code"); })) << Status();
    // The chooser's account is still stored here. The registration has to replace it, or the login
    // message below would carry the wrong account.
    ASSERT_FALSE(LobbyNetworkManager::m_LoginGoogle.m_AccountName.empty());

    const Ref<UIRegister> form = FindFirst<UIRegister>(Inactive::Include);
    form->CGUButton();
    static_cast<InputField*>(form->ReferencesIn("m_Account").front().Target())->SetText("wren@example.org");
    static_cast<InputField*>(form->ReferencesIn("m_Password").front().Target())->SetText("sesame");
    form->Register();
    EXPECT_TRUE(Pump([&] {
        try {
            // Throws as long as no such message has been sent. The catch turns that into "not
            // yet", and Pump tries again.
            m_Sandbox.Execute("sent LoginMsg m_Account=wren@example.org m_IsGoogleAuth=false");
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }));
}

}  // namespace
}  // namespace ebrin
