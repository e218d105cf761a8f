#include "engine/platform/Device.h"
#include "engine/scene/Find.h"
#include "engine/ui/graphics/Text.h"
#include "foundation/config/ScriptableConfig.h"
#include "frontend/login/UILogin.h"
#include "frontend/login/UIMessageNew.h"
#include "sandbox/web/WebServer.h"
#include "tests/support/Eventually.h"
#include "tests/support/UiTest.h"

namespace ebrin {
namespace {

class WebServicesTest : public UiTest {
protected:
    void OpenLogin() {
        m_Packed.LoadInterface();
        m_Login = FindFirst<UILogin>(Inactive::Include);
        m_Login->Object().Parent()->SetActive(true);
        RunFrames(2);
    }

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
    sandbox::WebServer& m_Web = m_Sandbox.Get<sandbox::WebServer>();
    Ref<UILogin> m_Login;
};

TEST_F(WebServicesTest, NewsShowsAsPlainTextAndBadAnswersAddNothing) {
    OpenLogin();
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
        ASSERT_TRUE(Pump([&, before = served] { return served > before; }));
    }
    ASSERT_TRUE(Pump([] { return static_cast<bool>(FindFirst<UIMessageNew>()); }));

    const auto items = FindAll<UIMessageNew>();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->m_Date->GetText(), "12");
    EXPECT_EQ(items[0]->m_Title->GetText(), "<b>Bold</b>");
    EXPECT_EQ(items[0]->m_Description->GetText(), "a\nb\nc");
    EXPECT_EQ(items[1]->m_Title->GetText(), "");
}

TEST_F(WebServicesTest, NoTokenLeavesForAnAddressThatIsNotSecure) {
    Device::SetPlatform(DevicePlatform::Android);
    ScriptableConfig::InsertKeyValueConfig("SignInScript", m_Web.Address());
    ScriptableConfig::InsertKeyValueConfig("FirebaseApiKey", "key");
    ScriptableConfig::InsertKeyValueConfig("FirebaseIdentityAddress", m_Web.Address());
    ScriptableConfig::InsertKeyValueConfig("FirebaseTokenAddress", "http://tokens.ebrin.invalid");
    m_Web.On("/google", [](const auto&) { return sandbox::WebReply{R"({"outcome": "Succeeded", "token": "t"})"}; });
    OpenLogin();
    EXPECT_EQ(Status(), "Could not resolve all Firebase dependencies: InsecureAddress");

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

}  // namespace
}  // namespace ebrin
