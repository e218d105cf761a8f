/*
 * Plays whole sessions of the network manager against a sandbox server in the same process: login,
 * play, the move to another map, and several ways to lose the link. The constructor lays out two
 * small scenes, the hero and the catalogues before it makes the manager from markup that names
 * them. A test gets a ticket, connects with it and waits with Until, which drives both ends by
 * turns. A lost link must end in a single popup, and ExpectLinkLost checks the state left behind.
 */
#include <gmock/gmock.h>

#include "engine/content/BundleArchive.h"
#include "engine/content/Content.h"
#include "engine/net/link/NetworkClient.h"
#include "engine/platform/Files.h"
#include "engine/scene/Template.h"
#include "foundation/catalogues/ClientScriptablePortrait.h"
#include "foundation/catalogues/ScriptableSummonList.h"
#include "foundation/scenes/LoadingScreen.h"
#include "net/lobby/LobbyWindows.h"
#include "net/map/NetworkManagerMMO.h"
#include "net/map/NetworkMap.h"
#include "sandbox/map/MapServer.h"
#include "tests/support/NetworkedProbes.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestLog.h"
#include "tests/support/WorldTest.h"

namespace ebrin {
namespace {

/// The real network manager against the sandbox's map server, over TCP. Maps 1 and 2 are built-in scenes.
class MapSession : public WorldTest {
protected:
    MapSession() {
        const PackedAsset scenes[] = {{"builtin/map1.xml", AssetKind::kScene, "", "<scene/>"},
                                      {"builtin/map2.xml", AssetKind::kScene, "", "<scene/>"}};
        Files::Write(m_Packaged / Content::kBuiltInBundle, BundleArchive::Write(scenes), {.m_Durable = false});
        Content::SetPackagedFolder(m_Packaged / "");
        m_World.Scenes().AddSource(Content::BuiltIn());

        m_Content->m_Files["hero.xml"] = kHeroTemplate;
        const Ref<SceneObject> hero = std::static_pointer_cast<Template>(m_Content->FindAsset("hero"))->Root();
        NetworkManagerMMO::AddObjectToSummonList(*hero);
        const auto summonList = std::make_shared<ScriptableSummonList>();
        summonList->m_GameObjects = {nullptr, hero};
        m_Content->m_Assets["summons"] = summonList;
        const auto portraits = std::make_shared<ClientScriptablePortrait>();
        portraits->m_Portraits = {{7}};
        m_Content->m_Assets["portraits"] = portraits;

        const Ref<SceneObject> root = Spawn(R"(
            <object name="Network">
              <NetworkManagerMMO m_SummonList="summons" m_CompiledScriptablePortrait="portraits"/>
              <NetworkMap/><LoadingScreen m_Panel="#panel"/><object id="panel" active="false"/>
            </object>)");
        m_Manager = root->GetComponent<NetworkManagerMMO>();
        m_LoadingPanel = root->Child(0);

        // The process is to count as a client: the server that it speaks for is one that is already gone.
        NetworkServer().Activate();
    }

    // RunFrames alone does not update the sandbox, so a step that needs an answer from the server
    // has to wait here.
    [[nodiscard]] bool Until(const std::function<bool()>& condition) {
        return RunUntil([&] {
            m_Sandbox.Update();
            return condition();
        });
    }

    ServerDefinition TicketFor(std::int32_t mapId) {
        return m_Sandbox.Get<sandbox::Tickets>().Issue({nullptr, m_Character, mapId});
    }

    void Connect(const ServerDefinition& server) {
        // The address, token and scene name must be in place before the client starts; a ticket
        // for map 2 asks for the scene map2.
        m_Manager->AssignServer(server.m_Ip, server.m_Port, server.m_Token, server.m_MapID);
        m_Manager->m_OnlineScene = "map" + std::to_string(server.m_MapID);
        m_Manager->StartClient();
    }

    Ref<Hero> AwaitPlayerOn(std::string_view scene) {
        // Both conditions are needed: the named scene can be active before a player has arrived,
        // as in the test that reloads map1.
        EXPECT_TRUE(Until([&] { return Network::LocalPlayer() && m_World.Scenes().Active().Name() == scene; }));
        return Network::LocalPlayer()->Object().GetComponent<Hero>();
    }

    // ASSERT_TRUE needs a function that returns void, and when it fails it leaves just this one,
    // not the test. The five frames after the popup give a second one time to show.
    void ExpectLinkLost() {
        ASSERT_TRUE(Until([&] { return m_Popups > 0; }));
        RunFrames(5);
        EXPECT_EQ(m_Popups, 1);
        EXPECT_TRUE(m_Manager->m_HasBeenDisconnected);
        EXPECT_FALSE(m_Manager->IsNetworkActive() || Network::LocalPlayer());
        EXPECT_FALSE(NetworkMap::m_SwitchingServer || m_LoadingPanel->IsActive());
    }

    TempFolder m_Packaged;
    sandbox::Sandbox m_Sandbox;
    sandbox::MapServer& m_Maps = m_Sandbox.Get<sandbox::MapServer>();
    std::shared_ptr<sandbox::Character> m_Character =
        std::make_shared<sandbox::Character>(sandbox::Character{1, "Aria"});
    Ref<NetworkManagerMMO> m_Manager;
    Ref<SceneObject> m_LoadingPanel;
    int m_Popups = 0;
    // Declared after m_Popups, so that it is made later and gone earlier than the count it raises.
    Subscription m_PopupCounter = LobbyWindows::m_ErrorPopup.Subscribe([this](const std::string&) { ++m_Popups; });
};

TEST_F(MapSession, LogsInPlaysAndIsHandedToAnotherMap) {
    m_Maps.OnNewPlayer([](sandbox::Visitor& visitor) { visitor.As<Hero>().m_Health = 10; });
    m_Maps.On(&Hero::CmdGive, [](Hero& hero, NetRef, std::int32_t amount) { hero.m_Bag.Add(amount); });
    // This extra hero is why two objects are counted on map 1 and one on map 2.
    m_Maps.OnMapOpened(1, [this] { m_Maps.Spawn<Hero>({Spawnable::Kind::Player}, 1, {5, 5}); });

    Connect(TicketFor(1));
    const Ref<Hero> first = AwaitPlayerOn("map1");
    EXPECT_EQ(first->Name(), "Aria");
    EXPECT_EQ(first->m_Health, 10u);
    EXPECT_TRUE(m_Manager->GetPlayerPrefab<Hero>());
    EXPECT_TRUE(ClientScriptablePortrait::HasClientScriptablePortrait(7));

    first->CmdGive(nullptr, 3);
    ASSERT_TRUE(Until([&] { return first->m_Bag.Contains(3); }));
    EXPECT_NO_THROW(m_Sandbox.Execute("sent CmdGive 0006"));
    EXPECT_EQ(NetworkClient::Active()->Spawned().All().size(), 2u);

    m_Sandbox.Execute("map switch 2 8 -1");
    ASSERT_TRUE(Until([&] { return !first; }));
    EXPECT_TRUE(NetworkMap::m_SwitchingServer && m_LoadingPanel->IsActive());

    const Ref<Hero> second = AwaitPlayerOn("map2");
    EXPECT_EQ(NetworkManagerMMO::m_MapID, 2);
    EXPECT_EQ(second->Object().Position2D(), Vec2(8, -1));
    second->CmdGive(nullptr, 4);
    ASSERT_TRUE(Until([&] { return second->m_Bag.Contains(4); }));
    // The 3 was given on the first map, so the contents of the bag came along in the switch, while
    // the object that holds them is a new one.
    EXPECT_THAT(second->m_Bag.Elements(), testing::ElementsAre(3, 4));
    EXPECT_EQ(NetworkClient::Active()->Spawned().All().size(), 1u);
    EXPECT_EQ(m_Popups, 0);
}

TEST_F(MapSession, HoldsWhatArrivesWhileTheOrderedSceneReloads) {
    // The scene is active before the server orders it, so the wait below rests on the player
    // alone. The frames after it would show a hero lost to the reload.
    m_World.Scenes().Load("map1");
    RunFrames();
    Connect(TicketFor(1));
    const Ref<Hero> hero = AwaitPlayerOn("map1");
    RunFrames(5);
    EXPECT_TRUE(hero);
}

TEST_F(MapSession, ALinkThatTheServerClosesIsLost) {
    Connect(TicketFor(1));
    const Ref<Hero> hero = AwaitPlayerOn("map1");
    m_Sandbox.Execute("map drop");
    ExpectLinkLost();
    EXPECT_FALSE(hero);
}

TEST_F(MapSession, ATokenForAnotherMapIsRefused) {
    ServerDefinition server = TicketFor(1);
    server.m_Token = TicketFor(2).m_Token;
    Connect(server);
    ExpectLinkLost();
    EXPECT_EQ(TestLog::Count("not good for this map"), 1);
    // The refusal is logged once, and the token itself must not turn up in the log.
    EXPECT_EQ(TestLog::Count(server.m_Token), 0);
}

TEST_F(MapSession, AnOrderForAnUnknownSceneLosesTheLink) {
    TestLog::Allow("map9");
    Connect(TicketFor(9));
    ExpectLinkLost();
}

TEST_F(MapSession, ASwitchToAMapThatCannotBeFetchedLosesTheLink) {
    Connect(TicketFor(1));
    AwaitPlayerOn("map1");
    TestLog::Allow("No bundle can be fetched before the manifest");
    // Here the player already stands in a map when the missing one is ordered, so a failed switch
    // has to take down a link that was working.
    m_Sandbox.Execute("map switch 9");
    ExpectLinkLost();
}

}  // namespace
}  // namespace ebrin
