#include <gmock/gmock.h>

#include "engine/content/BundleArchive.h"
#include "engine/content/Content.h"
#include "engine/platform/Files.h"
#include "foundation/cache/CacheFile.h"
#include "foundation/config/ScriptableConfig.h"
#include "foundation/scenes/LoadingScreen.h"
#include "foundation/text/ClientScriptableString.h"
#include "net/contract/MapMessages.h"
#include "net/lobby/LobbyConnector.h"
#include "net/lobby/LobbyNetworkManager.h"
#include "net/lobby/LobbyWindows.h"
#include "net/map/NetworkManagerMMO.h"
#include "net/map/NetworkMap.h"
#include "sandbox/lobby/LobbyControls.h"
#include "sandbox/lobby/Logins.h"
#include "sandbox/lobby/Tickets.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestLog.h"
#include "tests/support/WorldTest.h"

namespace ebrin {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::IsEmpty;

struct StandInWindow : Referent {
    std::string Describe() const override { return "a window"; }
};

// Keeps plain flags for the calls whose last effect the tests read back, and mocks only LoginAs,
// where the argument matters.
struct LoginWindow : StandInWindow, ILoginWindow {
    void Show() override { m_Shown = true; }
    void Hide() override { m_Shown = false; }
    void EnableButton() override { m_Enabled = true; }
    void DisableButton() override { m_Enabled = false; }
    void SetConnectionState(const std::string& text) override { m_State = text; }
    MOCK_METHOD(void, LoginAs, (const LoginDatas&), (override));

    // Starts out shown, so a test that waits for the window to come back needs a second condition
    // or has to see it hidden first.
    bool m_Shown = true;
    bool m_Enabled = true;
    std::string m_State;
};

// The typed account is fixed, and the registration test passes the same two texts to
// RegisterClient, so they can be compared with what LoginAs receives.
struct RegisterWindow : StandInWindow, IRegisterWindow {
    LoginDatas TypedAccount() const override { return {"fox@example.org", "open sesame"}; }
    MOCK_METHOD(void, OnRegistered, (), (override));
    MOCK_METHOD(void, OnRegistrationRefused, (const std::string&), (override));
};

struct CharacterWindow : StandInWindow, ICharacterWindow {
    MOCK_METHOD(void, Hide, (), (override));
    MOCK_METHOD(void, EnableButton, (), (override));
    MOCK_METHOD(void, DisableButton, (), (override));
    MOCK_METHOD(void, EnablePlayAndDeleteButtons, (), (override));
    MOCK_METHOD(void, OnCharactersAvailable, (const CharactersAvailableMsg&), (override));
    MOCK_METHOD(void, OnCreateCharacter, (const CharactersCreationMsg&), (override));
    MOCK_METHOD(void, OnBaseEquipment, (const SendBaseEquipements&), (override));
    MOCK_METHOD(void, OnHairdresserContent, (const HairdresserContentDelivery&), (override));
    MOCK_METHOD(void, OnHairdresserValidation, (), (override));
    MOCK_METHOD(void, OnBuyResponse, (const ResponseBuyShopClient&), (override));
    MOCK_METHOD(void, OnTovraCoinAmount, (const TovraCoinAmountResponseClient&), (override));
};

/// The real manager against the sandbox's lobby. The map server accepts, and then says nothing.
class LobbyManager : public WorldTest {
protected:
    LobbyManager() {
        m_Sandbox.Get<sandbox::Logins>();
        m_Sandbox.Get<sandbox::LobbyControls>();
        // The port is looked up when the lobby asks for it, so that a login leads the client to
        // this fixture's own map server.
        m_Sandbox.Get<sandbox::Tickets>().m_PortOfMap = [this](std::int32_t) { return m_MapServer.Port(); };
        for (const auto& [key, value] : m_Sandbox.m_ClientConfig) ScriptableConfig::InsertKeyValueConfig(key, value);
        // Map 1 is the only map packed here, so an order for any other number has nothing to load
        // from the packaged folder.
        const PackedAsset builtInMap{"builtin/map1.xml", AssetKind::kScene, "", "<scene/>"};
        Files::Write(m_Packaged / Content::kBuiltInBundle, BundleArchive::Write({&builtInMap, 1}));
        Content::SetPackagedFolder(m_Packaged.Path());

        // The windows are in place before the network objects are spawned, so nothing the manager
        // reports while it starts can miss them.
        LobbyWindows::m_Login.Set(&m_LoginWindow);
        LobbyWindows::m_Character.Set(&m_CharacterWindow);
        LobbyWindows::m_ErrorPopup.Connect(&m_LoginWindow,
                                           [this](const std::string& text) { m_Popups.push_back(text); });
        const Ref<SceneObject> root = Spawn(R"(
            <object name="Network">
              <NetworkManagerMMO/><NetworkMap/><LobbyNetworkManager/><LoadingScreen m_Panel="#panel"/>
              <object id="panel" active="false"/>
            </object>)");
        m_Manager = root->GetComponent<LobbyNetworkManager>();
        m_MapLink = root->GetComponent<NetworkManagerMMO>();
        // The panel is the only object nested in the root, the other entries being components, so
        // it is child 0.
        m_LoadingPanel = root->Child(0);
    }

    // The sandbox is advanced before each look at the condition, because the lobby's answers are
    // part of what is waited for. Gives false when the condition never came to hold, which the
    // callers turn into a failure.
    [[nodiscard]] bool Until(const std::function<bool()>& condition) {
        return RunUntil([&] {
            m_Sandbox.Update();
            return condition();
        });
    }

    /// Until the link is up, and a round trip shows that both ends have dealt with all that was sent before.
    void Settle() {
        ASSERT_TRUE(Until(LobbyConnector::IsUp));
        // Cleared before the ping, so that a pong left from an earlier Settle cannot pass for the
        // answer to this one. A failed ASSERT leaves only this helper and not the test that called
        // it.
        LobbyNetworkManager::m_LastPong.reset();
        LobbyNetworkManager::PingSocket();
        ASSERT_TRUE(Until([] { return LobbyNetworkManager::m_LastPong.has_value(); }));
    }

    // For commands that make the lobby send something: the Settle behind it makes sure the client
    // has handled that before the next check. It also needs the link to be up again, so it does
    // not suit a command whose broken link is to be observed.
    void Tell(std::string_view command) {
        m_Sandbox.Execute(command);
        Settle();
    }

    // The account has to exist at the lobby before Connect sends the login. It returns without
    // settling, so that the caller can watch the map load while it is under way.
    void LogInWithACharacter() {
        Settle();
        m_Sandbox.Execute("account fox sesame Vixen");
        m_Manager->m_Login = {"fox", "sesame"};
        m_Manager->Connect(false, false);
    }

    TempFolder m_Packaged;
    sandbox::Sandbox m_Sandbox;
    TcpServer m_MapServer;
    LoginWindow m_LoginWindow;
    testing::NiceMock<CharacterWindow> m_CharacterWindow;
    std::vector<std::string> m_Popups;
    Ref<LobbyNetworkManager> m_Manager;
    Ref<NetworkManagerMMO> m_MapLink;
    Ref<SceneObject> m_LoadingPanel;
};

TEST_F(LobbyManager, AGuestKeepsItsAccountOverLoginsAndRestarts) {
    // Two logins have to bring two character lists. The count is verified when the mock is
    // destroyed, after the test body.
    EXPECT_CALL(m_CharacterWindow, OnCharactersAvailable).Times(2);
    Settle();
    for (int login = 0; login < 2; ++login) {
        m_Manager->Connect(false, true);
        Settle();
    }
    EXPECT_FALSE(m_LoginWindow.m_Shown);
    m_Sandbox.Execute(
        "sent LoginMsg m_Account=#GUEST m_Platform=LinuxPlayer m_VersionBundle=0.1.1.Dev m_AlreadyOnServer=false");

    // Two logins still leave account 1 at the lobby, and the hash in the login cache is that
    // account's secret. The secret must also never show up in the log.
    const sandbox::Account& account = *m_Sandbox.Get<sandbox::LobbyServer>().Clients().begin()->second.m_Account;
    LoginDatas stored;
    UIUtils::LoadCacheFile(stored, UIUtils::kLoginCache);
    EXPECT_EQ(account.m_Id, 1u);
    EXPECT_EQ(stored.m_GuestHash, account.m_Secret);
    EXPECT_EQ(TestLog::Count(account.m_Secret), 0);
}

TEST_F(LobbyManager, AnExternalSignInIsSentButNeverSaved) {
    EXPECT_CALL(m_CharacterWindow, EnablePlayAndDeleteButtons);
    Settle();
    m_Manager->m_Login = {"fox", "sesame"};
    // Both logins are filled in. The lobby has to receive the external one, while the cache has to
    // hold the typed password "sesame" and not "token".
    LobbyNetworkManager::m_LoginGoogle = {"external", "token"};
    m_Manager->Connect(false, false);
    Settle();
    m_Sandbox.Execute("sent LoginMsg m_Account=external m_IsGoogleAuth=true");
    EXPECT_THAT(m_Popups, ElementsAre("Wrong account or password."));
    LoginDatas stored;
    UIUtils::LoadCacheFile(stored, UIUtils::kLoginCache);
    EXPECT_EQ(stored.m_Pwd, "sesame");
}

TEST_F(LobbyManager, RegistrationLogsInOnceAndIsRefusedTheSecondTime) {
    RegisterWindow form;
    LobbyWindows::m_Register.Set(&form);
    // An EXPECT_CALL without a count means exactly once. Over both requests and the bare
    // RegisterResponse sent afterwards, each of these three calls may therefore happen a single
    // time, and a refusal with any other text fails as well.
    EXPECT_CALL(form, OnRegistered);
    EXPECT_CALL(m_LoginWindow, LoginAs(form.TypedAccount()));
    EXPECT_CALL(form, OnRegistrationRefused("That address already has an account."));
    Settle();
    // Both requests leave before any answer is waited for, so the second one is made while the
    // first is still open.
    for (int attempt = 0; attempt < 2; ++attempt) m_Manager->RegisterClient("fox@example.org", "open sesame", false);
    Tell(R"(lobby send RegisterResponse {"m_ResponseID": 2})");
    EXPECT_EQ(m_Manager->m_Login, form.TypedAccount());
}

TEST_F(LobbyManager, AKickDuringTheMapLoadEndsAtAClearLoginWindow) {
    LogInWithACharacter();
    bool reachedMapServer = false;
    // Waits for the first sign of the client at the map server. That server never answers, so the
    // load stays unfinished and the state below can be observed.
    ASSERT_TRUE(Until([&] { return reachedMapServer |= !m_MapServer.Poll().empty(); }));
    EXPECT_TRUE(m_LoadingPanel->IsActive() && NetworkMap::m_SwitchingServer && !m_LoginWindow.m_Shown);
    EXPECT_EQ(NetworkManagerMMO::m_MapID, 1);

    m_Sandbox.Execute("kick Enough");
    // The old link has to be seen down first, as Settle could otherwise succeed on the link that
    // is about to be cut.
    ASSERT_TRUE(Until([] { return !LobbyConnector::IsUp(); }));
    Settle();
    // Exactly one popup: the loss of the link that follows the kick must not add a message of its
    // own.
    EXPECT_THAT(m_Popups, ElementsAre("Enough"));
    EXPECT_TRUE(m_LoginWindow.m_Shown);
    EXPECT_FALSE(m_LoadingPanel->IsActive() || LoadingScreen::m_LoadingScene || NetworkMap::m_SwitchingServer);
    EXPECT_FALSE(m_MapLink->IsNetworkActive());
    // Taken in order, the two checks say that the character was selected and that no LoginMsg came
    // after it, so the new link does not log in by itself.
    m_Sandbox.Execute("sent CharacterSelectMsg m_Index=0");
    m_Sandbox.Execute("unsent LoginMsg");
}

TEST_F(LobbyManager, AMapThatCannotBeFetchedLeadsBackToTheLoginWindow) {
    // The failed fetch is the point of this test, so its message is allowed in the log.
    TestLog::Allow("No bundle can be fetched");
    m_Sandbox.Execute("start-map 7");
    LogInWithACharacter();
    // The login window is shown from the start, so the popup is what marks the failure. Only both
    // together mean that the player is back.
    ASSERT_TRUE(Until([&] { return !m_Popups.empty() && m_LoginWindow.m_Shown; }));
    EXPECT_FALSE(m_MapLink->IsNetworkActive());
}

TEST_F(LobbyManager, ASwitchIsConfirmedToTheLobbyAndGivenUpWithItsLink) {
    Settle();
    const Ref<NetworkMap> map = m_MapLink->Object().GetComponent<NetworkMap>();
    // Names map 1, which is packed, and the port of the silent map server, so the switch can go
    // ahead without a login.
    const SwitchMap order{"token", "127.0.0.1", m_MapServer.Port(), 1};
    map->OnPlayerSwitchMap(order);
    Settle();
    m_Sandbox.Execute("sent ClientConfirmLogin");

    map->OnPlayerSwitchMap(order);
    // Raises the signal directly instead of cutting the link, while the second switch is still
    // under way. Afterwards the map link, the switching flag and the loading panel all have to be
    // off.
    LobbyConnector::m_OnDisconnected.Emit();
    RunFor(1);
    EXPECT_FALSE(m_MapLink->IsNetworkActive() || NetworkMap::m_SwitchingServer || m_LoadingPanel->IsActive());
}

TEST_F(LobbyManager, ALostMapLinkAlsoClosesTheNextLobbyLink) {
    Settle();
    m_MapLink->OnClientDisconnect();
    // The flag has to be cleared before settling, or Settle could be satisfied by a link that is
    // still to be closed.
    ASSERT_TRUE(Until([&] { return !m_MapLink->m_HasBeenDisconnected; }));
    Settle();
    // One connector for the first link and two more after the loss: the link that follows is
    // closed as well and replaced once.
    EXPECT_EQ(TestLog::Count("New Lobby Connector"), 3);
}

TEST_F(LobbyManager, ALinkThatComesUpDuringPlayLogsInAgain) {
    // The map client is started before the lobby link has been waited for, so the link comes up
    // while play is already going on. The login then has to carry m_AlreadyOnServer=true, where
    // the guest login at the window carries false.
    m_MapLink->m_Port = m_MapServer.Port();
    m_MapLink->m_OnlineScene = "map1";
    m_MapLink->StartClient();
    Settle();
    // A second round trip covers whatever the client sent while the first one was under way.
    Settle();
    m_Sandbox.Execute("sent LoginMsg m_AlreadyOnServer=true");
}

TEST_F(LobbyManager, OddPacketsAreSkippedAndAnOversizedOneEndsTheLink) {
    Settle();
    Tell("lobby foreign");
    // Sends a packet meant for the other direction and a ping under a changed m_MsgId, each
    // followed by a valid packet. The disabled login button shows that WaitToConnect was still
    // handled after both of them.
    Tell(R"(lobby send LoginMsg ; PingMsg {"m_MsgId": 2050} ; WaitToConnect {"m_Waiting": true} ; PingMsg)");
    EXPECT_EQ(TestLog::Count("Error, try to get packetID : 1000"), 1);
    EXPECT_FALSE(m_LoginWindow.m_Enabled);
    Settle();
    // Both checks can hold only if the second looks past the packet matched by the first, so
    // together they mean exactly one PongMsg for the two pings. The single connector shows that
    // the link was never replaced on the way.
    m_Sandbox.Execute("sent PongMsg");
    m_Sandbox.Execute("unsent PongMsg");
    EXPECT_EQ(TestLog::Count("New Lobby Connector"), 1);

    m_Sandbox.Execute("lobby oversize");
    // WaitToConnect left the button disabled, so its return is a true change that marks the end of
    // the link.
    ASSERT_TRUE(Until([&] { return m_LoginWindow.m_Enabled; }));
    EXPECT_EQ(m_LoginWindow.m_State, Localised(eClientStrings::ConnectionFailed));
    Settle();
    EXPECT_EQ(m_LoginWindow.m_State, "Connection attempt...");
}

TEST_F(LobbyManager, QueuePacketsReachTheWindowOfTheirType) {
    using Races = std::vector<std::int8_t>;
    // Each element is one call of the signal, so a call with an empty list can be told from no
    // call at all.
    std::vector<Races> dungeon, battleground;
    LobbyWindows::m_DungeonQueue.m_MembersChanged.Connect(&m_LoginWindow,
                                                          [&](const Races& races) { dungeon.push_back(races); });
    LobbyWindows::m_BattlegroundQueue.m_MembersChanged.Connect(
        &m_LoginWindow, [&](const Races& races) { battleground.push_back(races); });
    Settle();
    // The two literals join into one command with three packets. The first leaves out m_LFGType
    // and reaches the dungeon window with an empty list, the second has type 1 and reaches the
    // battleground window, and the third has type 2 and reaches neither.
    Tell(R"(lobby send GroupLFGBuildedPopup ; GroupLFGAssemblyPopup {"m_LFGType": 1, "m_PlayersAccept": [4, -2]} ;)"
         R"(GroupLFGBuildedPopup {"m_LFGType": 2})");
    EXPECT_THAT(dungeon, ElementsAre(IsEmpty()));
    EXPECT_THAT(battleground, ElementsAre(Races{4, -2}));
}

TEST_F(LobbyManager, AGarbledConfigurationIsShownAndTriedAgain) {
    ScriptableConfig::InsertKeyValueConfig("PTRMod", "");
    // A port has 16 bits and ends at 65535, so 70000 cannot be one.
    ScriptableConfig::InsertKeyValueConfig("LobbyPort", "70000");
    RunFor(4);
    // The second popup, whatever its text, shows that the attempt was repeated.
    EXPECT_THAT(m_Popups, ElementsAre("Error: Config file corrupt", _));

    // The entries above stay as they are. Setting this flag alone has to be enough for the link to
    // come up.
    LobbyNetworkManager::m_PtrMod = true;
    Settle();
}

}  // namespace
}  // namespace ebrin
