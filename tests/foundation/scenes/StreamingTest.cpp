/*
 * Plays scene changes in a small world to check which zones are open and when the loading panel
 * covers the screen. The fixture first opens an interface scene whose LoadingScreen outlives later
 * loads, then tests travel to a map and spawn walkers. A walker's circle decides which zones load,
 * provided the probe says that it is the local player. Zone loads and the panel advance with
 * frames, so each test runs frames or seconds before it looks.
 */
#include <gmock/gmock.h>

#include "engine/platform/Device.h"
#include "engine/scene/Find.h"
#include "foundation/runtime/Menus.h"
#include "foundation/scenes/DontDestroyOnLoad.h"
#include "foundation/scenes/LoadingScreen.h"
#include "foundation/scenes/LocalPlayerProbe.h"
#include "foundation/scenes/SceneManagerLoader.h"
#include "tests/support/TestLog.h"
#include "tests/support/WorldTest.h"

namespace ebrin {
namespace {

// Whichever object is named "Hero" counts as the local player, so a test makes the player exist by
// spawning one.
struct HeroProbe : LocalPlayerProbe {
    bool Exists() const override { return static_cast<bool>(FindByName("Hero")); }
    bool Owns(const SceneObject& object) const override { return object.Name() == "Hero"; }
};

/// The two zones overlap around x = 10.
constexpr char kZonedMap[] = R"(<scene>
    <object><SceneManagerLoader><zoneList>
        <zone sceneManagerLoaderScene="#west"/><zone sceneManagerLoaderScene="#east"/>
    </zoneList></SceneManagerLoader></object>
    <object id="west"><BoxCollider2D size="20 20" isTrigger="true"/><SceneManagerLoaderScene collider="." sceneName="west"/></object>
    <object id="east" position="20 0"><BoxCollider2D size="20 20" isTrigger="true"/><SceneManagerLoaderScene collider="." sceneName="east"/></object>
</scene>)";

class StreamingTest : public WorldTest {
protected:
    StreamingTest() {
        LocalPlayerProbe::m_Current = std::make_unique<HeroProbe>();
        m_Content->m_Files = {
            {"interface.xml",
             R"(<scene><object name="Interface"><DontDestroyOnLoad/><LoadingScreen panel="#panel"/><object id="panel"/></object></scene>)"},
            {"zoned.xml", kZonedMap},
            {"plain.xml", "<scene><object><SceneManagerLoader/></object></scene>"},
            {"west.xml", "<scene/>"},
            {"east.xml", "<scene/>"}};
        // Opened before any map, because the tests reach the panel through
        // LoadingScreen::m_Instance.
        Open("interface");
    }

    void Open(const char* scene) {
        m_World.Scenes().Load(scene);
        RunFrames();
    }

    void Travel(const char* map) {
        // Must come before the load: it raises the cover that the new map then has to take away.
        LoadingScreen::OnLoadingScene();
        Open(map);
        RunFor(1);
    }

    Ref<SceneObject> SpawnWalker(const std::string& name, int x) {
        return Spawn(
            fmt::format(R"(<object position="{} 0"><Rigidbody2D/><CircleCollider2D radius="0.1" isTrigger="true"/>
                                      <PlayerEnvironmentLoading circleCollider="." radiusPC="2"/></object>)",
                        x),
            name);
    }

    Ref<SceneObject> Spawn(std::string xml, const std::string& name) {
        // This overload hides the base one, hence the qualified call. The name is set after the
        // spawn but before the next frame runs.
        const Ref<SceneObject> object = WorldTest::Spawn(std::move(xml));
        object->SetName(name);
        return object;
    }

    bool IsOpen(const char* zone) { return m_World.Scenes().FindOpen(zone) != nullptr; }
    static bool IsCovered() { return LoadingScreen::m_Instance->m_Panel->IsActive(); }
};

TEST_F(StreamingTest, ZonesFollowTheLocalPlayersCircleAndNobodyElse) {
    Travel("zoned");
    // Stands in the middle of east, which must stay closed since this walker is not the player.
    SpawnWalker("Monster", 20);
    // At -11 a radius of 0.1 would miss west, whose edge is at -10; the widened circle reaches -9.
    const Ref<SceneObject> hero = SpawnWalker("Hero", -11);
    RunFor(0.2);
    EXPECT_TRUE(IsOpen("west"));
    EXPECT_FALSE(IsOpen("east"));

    hero->SetPosition(Vec2(25, 0));
    RunFor(0.2);
    EXPECT_FALSE(IsOpen("west"));
    EXPECT_TRUE(IsOpen("east"));
}

TEST_F(StreamingTest, AZoneEnteredWhileItUnloadsComesBackUnlessItIsLeftAgain) {
    Travel("zoned");
    SceneManagerLoader& zones = *SceneManagerLoader::Instance;
    // With no frame in between, the three calls must lead to a single load.
    zones.LoadScene("west");
    zones.UnLoadScene("west");
    zones.LoadScene("west");
    RunFor(0.2);
    EXPECT_EQ(TestLog::Count("LoadAsync scene : west"), 1);

    zones.UnLoadScene("west");
    // Arrives while west is still unloading, so it has to be remembered and carried out
    // afterwards.
    zones.LoadScene("west");
    RunFor(0.2);
    EXPECT_TRUE(IsOpen("west"));

    zones.UnLoadScene("west");
    zones.LoadScene("west");
    // Cancels the remembered load; the last call decides.
    zones.UnLoadScene("west");
    RunFor(0.2);
    EXPECT_FALSE(IsOpen("west"));
}

TEST_F(StreamingTest, AServerLoadsEveryZone) {
    Device::SetHasGraphicsDevice(false);
    Travel("zoned");
    // No walker was spawned, so without a graphics device the zones do not wait for a player.
    EXPECT_TRUE(IsOpen("west") && IsOpen("east"));
}

TEST_F(StreamingTest, ThePanelHidesWithTheLastZoneAroundThePlayer) {
    Travel("zoned");
    SpawnWalker("Hero", 10);
    // The limit of ten frames ends the loop even if a zone never opens.
    for (int frame = 0; frame < 10 && !(IsOpen("west") && IsOpen("east")); ++frame) {
        EXPECT_TRUE(IsCovered() && LoadingScreen::m_LoadingScene);
        RunFrames();
    }
    // No frame runs after the loop, so the panel must already be gone when the second zone is seen
    // open.
    EXPECT_FALSE(IsCovered() || LoadingScreen::m_LoadingScene);
}

TEST_F(StreamingTest, ThePanelHidesOnceThePlayerExistsWhereverNoZoneWillArrive) {
    m_Content->m_Files.erase("east.xml");
    TestLog::Allow("Scene 'east' cannot be loaded");
    // Three ways to wait for nothing: a map without zones, a player outside both zones, and a
    // player in east, whose file was removed.
    for (const auto& [map, x] : {std::pair("plain", 0), {"zoned", 100}, {"zoned", 25}}) {
        Travel(map);
        // Without a player the cover stays, even after the second that Travel runs.
        EXPECT_TRUE(IsCovered()) << map << x;
        SpawnWalker("Hero", x);
        RunFor(0.4);
        EXPECT_FALSE(IsCovered() || LoadingScreen::m_LoadingScene) << map << x;
    }
}

TEST_F(StreamingTest, ASceneWithoutZoneLoaderIsUncoveredAtOnceAndResetsTheMenus) {
    EXPECT_FALSE(IsCovered());
    int changes = 0;
    const Subscription counting = LoadingScreen::m_OnSceneChanged.Subscribe([&] { ++changes; });
    Utils::m_MenuEnable[eMenuType::Map] = false;
    Utils::m_MenuEnable[eMenuType::Craft] = true;
    LoadingScreen::OnLoadingScene();
    // This scene has no SceneManagerLoader, so the panel goes without waiting for a player.
    Open("west");
    EXPECT_FALSE(IsCovered() || LoadingScreen::m_LoadingScene);
    // Both switches were set against their defaults, so this shows a reset in either direction.
    EXPECT_TRUE(Utils::IsMenuEnable(eMenuType::Map) && !Utils::IsMenuEnable(eMenuType::Craft));
    EXPECT_EQ(changes, 1);
}

TEST_F(StreamingTest, ATimedShowingCountsFromTheLastCall) {
    LoadingScreen::m_Instance->PrintLoadingScreen(2);
    RunFor(1);
    // Moves the end from 2 to 3 seconds. The panel is still up at 2.9, past the first end, and
    // gone at 3.1.
    LoadingScreen::m_Instance->PrintLoadingScreen(2);
    RunFor(1.9);
    EXPECT_TRUE(IsCovered());
    RunFor(0.2);
    EXPECT_FALSE(IsCovered());
}

TEST_F(StreamingTest, OnlyTheFirstObjectOfANameIsKept) {
    const Ref<LoadingScreen> first = LoadingScreen::m_Instance;
    // Brings a second object named "Interface", which must go without taking over m_Instance.
    Open("interface");
    EXPECT_EQ(FindAll<DontDestroyOnLoad>().size(), 1u);
    EXPECT_TRUE(first && LoadingScreen::m_Instance == first);
}

}  // namespace
}  // namespace ebrin
