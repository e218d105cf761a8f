/*
 * Drives the test scene through console commands, key events and its loader, and checks the
 * avatar, console, inventory and textures that result. One fixture points the content path at a
 * loopback address where no content host runs and brings the avatar in with a teleport command;
 * the other runs the loader routine by itself and lets the test choose whether content is served.
 * Paths, templates, key input and the platform are static state, so a test sets them before the
 * frames that read them. The last two tests use the plain world fixture for a path gizmo and a
 * version check.
 */
#include "appearance/layers/LayersNumberTemplate.h"
#include "appearance/sprites/SubAnimation.h"
#include "devtools/editor/EngineVersionCheck.h"
#include "devtools/testscene/LoaderAndUpdaterTesting.h"
#include "devtools/testscene/PlayerTesting.h"
#include "devtools/testscene/PlayerTexturesTesting.h"
#include "devtools/testscene/UIChatTesting.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/platform/Device.h"
#include "engine/render/Bitmap.h"
#include "engine/render/world/RenderSystem.h"
#include "engine/render/world/SpriteRenderer.h"
#include "engine/scene/Find.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/pointer/EventSystem.h"
#include "engine/ui/widgets/InputField.h"
#include "foundation/catalogues/ClientScriptableItem.h"
#include "foundation/config/ContentRoot.h"
#include "foundation/controls/Controls.h"
#include "foundation/look/BodyPartTemplate.h"
#include "tests/support/PackedContent.h"
#include "tests/support/TestLog.h"
#include "tests/support/WorldTest.h"
#include "world/navigation/NavMeshAgent2D.h"

namespace ebrin {
namespace {

/// The test scene with its content host down, after a "/tp".
class OfflineTestScene : public WorldTest {
protected:
    // The content path is set before the scene loads, so that no frame can start a load from
    // another address. The avatar does not exist until the teleport command, so it is looked up
    // after that command and two more frames.
    OfflineTestScene() {
        TestLog::Allow("connect to server");
        Utils::m_CDNPath = "http://127.0.0.1:1/";
        m_Packed.LoadScene("Test");
        EXPECT_FALSE(FindFirst<PlayerTesting>());
        UIChatTesting::InterpreteCmd("/speed 10");
        UIChatTesting::InterpreteCmd("/tp Glade");
        RunFrames(2);
        m_Avatar = FindFirst<PlayerTesting>();
    }

    PackedContent m_Packed;
    Ref<PlayerTesting> m_Avatar;
};

TEST_F(OfflineTestScene, TheAvatarWalksWithoutContentAndObeysTheConsole) {
    const auto position = [&] { return m_Avatar->m_Agent->truePosition(); };
    EXPECT_LT(glm::distance(position(), Vec2(-22, -32)), 0.01f);

    // From x = -22, a push to the right for 0.4 s at speed 25 should cover one unit. Had the
    // fixture's speed of 10 stayed in force, the walk would in proportion cover 0.4 units and end
    // near -21.6, outside the tolerance.
    UIChatTesting::InterpreteCmd("/speed 25");
    Controls::m_JoystickDirection = {1, 0};
    RunFor(0.4);
    Controls::m_JoystickDirection = {};
    RunFrames(2);
    EXPECT_NEAR(position().x, -21, 0.1f);

    UIChatTesting::InterpreteCmd("/tp Glade -23 -31");
    // After the valid teleport to (-23, -31) none of these may move the avatar: an empty line, too
    // few numbers, a command in capitals, a target far away and a command without its value.
    for (const char* line : {"", "/warp -20", "/tp Glade -20", "/WARP -20 -32", "/warp 9999999 9999999", "/speed"}) {
        UIChatTesting::InterpreteCmd(line);
    }
    EXPECT_LT(glm::distance(position(), Vec2(-23, -31)), 0.01f);
}

TEST_F(OfflineTestScene, KeysMoveTheAvatarAndHideTheConsoleOnlyWhenNothingIsTyped) {
    // The event is posted before BeginFrame so that the world frame run next can see it. The
    // second BeginFrame opens a new input frame, so that later frames do not meet the same press
    // as a fresh one.
    const auto send = [&](InputEvent event) {
        Input::Post(std::move(event));
        Input::BeginFrame(kFrame);
        RunFrames();
        Input::BeginFrame(kFrame);
    };
    const auto group = FindFirst<CanvasGroup>();
    FindFirst<InputField>()->Focus();
    send(InputEvent::KeyDown(KeyCode::D));
    send(InputEvent::KeyDown(KeyCode::J));
    EXPECT_EQ(m_Avatar->m_Agent->velocity(), Vec2());
    EXPECT_EQ(group->m_Alpha, 1);

    // D is still held from before, so it moves the avatar with no new key event once the field
    // loses the selection. J is released and pressed again to give a fresh press.
    EventSystem::Current().ClearSelection();
    RunFrames();
    EXPECT_GT(m_Avatar->m_Agent->velocity().x, 0);
    send(InputEvent::KeyUp(KeyCode::J));
    send(InputEvent::KeyDown(KeyCode::J));
    EXPECT_EQ(group->m_Alpha, 0);
    // Starting from 0.5 tells hiding from inverting, because 1 - 0.5 would leave the group at 0.5.
    group->m_Alpha = 0.5f;
    send(InputEvent::KeyUp(KeyCode::J));
    send(InputEvent::KeyDown(KeyCode::J));
    EXPECT_EQ(group->m_Alpha, 0);
    send(InputEvent::KeyUp(KeyCode::D));
}

TEST_F(OfflineTestScene, ItemsAreKeptByTheirLowSixteenBits) {
    // An added id keeps its low 16 bits: 70000 - 65536 = 4464. The removal of 70000 matches no
    // stored id, so all three entries remain and the one at index 2 can still be read.
    for (const char* line : {"/addstuff 12", "/addstuff 70000", "/addstuff 12", "/removestuff 70000"}) {
        UIChatTesting::InterpreteCmd(line);
    }
    EXPECT_EQ(m_Avatar->m_Inventory.at(2).m_Slot, 15);

    // One removal takes out both entries with id 12 and leaves the one stored as 4464.
    UIChatTesting::InterpreteCmd("/removestuff 12");
    ASSERT_EQ(m_Avatar->m_Inventory.size(), 1u);
    EXPECT_EQ(m_Avatar->m_Inventory[0].m_Id, 4464);
}

TEST_F(OfflineTestScene, TheHistoryKeepsItsLastHundredLines) {
    const auto console = FindFirst<UIChatTesting>();
    // The 101st message pushes out the oldest, so that "2" to "101" remain.
    for (int line = 1; line <= 101; ++line) {
        console->AddMessage({std::to_string(line)});
        RunFrames();
    }
    const auto lines = console->Object().FindDescendant("history")->GetComponentsInChildren<Text>();
    ASSERT_EQ(lines.size(), 100u);
    EXPECT_EQ(lines.front()->GetText(), "2");
}

TEST_F(OfflineTestScene, ANullCompositorResultHasNoStrips) {
    const auto textures = FindFirst<PlayerTexturesTesting>();
    const RoutineHandle update = textures->StartRoutine(textures->UpdateTexture(Direction::Down, nullptr));
    // One frame is enough for the routine to end, after which its handle reads false. The list of
    // sprites is still there, only empty.
    RunFrames();
    EXPECT_FALSE(update);
    EXPECT_TRUE(textures->m_TopBody->m_SpritesToAnimate->empty());
}

/// The loader of the test scene on its own, with the content served or not.
class TestLoader : public WorldTest {
protected:
    // The handle turns false when the routine ends, and the result tells whether that happened
    // before RunUntil gave up.
    bool LoadsToTheEnd() {
        const auto loader = Spawn<LoaderAndUpdaterTesting>();
        const RoutineHandle loading = loader->StartRoutine(loader->StartLoadAssets());
        return RunUntil([&] { return !loading; });
    }

    PackedContent m_Packed;
};

TEST_F(TestLoader, EndsWithoutAManifestHavingLoadedNothing) {
    TestLog::Allow("connect to server");
    Utils::m_CDNPath = "http://127.0.0.1:1/";
    EXPECT_TRUE(LoadsToTheEnd());
    EXPECT_TRUE(BodyPartTemplate::m_CacheBodyPartTemplate.empty());
}

TEST_F(TestLoader, LoadsTheCataloguesFromTheContentHost) {
    m_Packed.Serve();
    EXPECT_TRUE(LoadsToTheEnd());
    EXPECT_FALSE(BodyPartTemplate::m_CacheBodyPartTemplate.empty());
    EXPECT_FALSE(ClientScriptableItem::m_ScriptableItems.empty());
}

TEST_F(TestLoader, APartWithoutADrawOrderIsLeftOutAndTheRestIsDrawn) {
    m_Packed.Serve();
    m_Packed.LoadScene("Test");
    ASSERT_TRUE(RunUntil([] { return !BodyPartTemplate::m_CacheBodyPartTemplate.empty(); }));

    // The built-in order outlives the test, so it gets its record back.
    const auto order = LayersNumberTemplate::m_Template();
    // This has to be a copy, since the erasure below changes the list in place.
    const auto whole = order->m_LayersReferencesBodyPart;
    const auto restore = [&] { order->m_LayersReferencesBodyPart = whole, order->OnLoaded(); };
    // The lookup throws if template 7 is missing, and it does so before the shared order has been
    // changed.
    const auto first = BodyPartTemplate::m_CacheBodyPartTemplate.at(7)->m_BodyPartTexturesName.front().m_Category;
    // OnLoaded follows each change of the list, here and in restore. No ASSERT may stand between
    // this removal and restore(), because a failed one returns from the test at once and would
    // leave the order short for later tests.
    std::erase_if(order->m_LayersReferencesBodyPart, [&](const auto& entry) { return entry.m_BodyPartIndex == first; });
    order->OnLoaded();

    UIChatTesting::InterpreteCmd("/tp Glade");
    const bool drawn = RunUntil([] {
        const auto textures = FindFirst<PlayerTexturesTesting>();
        return textures && !textures->m_IsInSetSpriteNameProcess && textures->m_TopBody->renderer->GetSprite();
    });
    restore();
    EXPECT_TRUE(drawn);
}

TEST_F(WorldTest, TheEditorDrawsAnAgentsPathInTheColourOfItsStatus) {
    // Two islands with a gap from x = 10 to x = 20. The agent starts at the origin on the first,
    // so (22, 2) can be approached only in part, while (-5, 5) lies on the agent's own island.
    const NavShape shapes[] = {{{{-10, -10}, {10, -10}, {10, 10}, {-10, 10}}}, {{{20, 0}, {24, 0}, {24, 4}, {20, 4}}}};
    World::Get<NavigationSystem>().SetMesh(std::make_shared<NavMesh>(NavMeshData::Bake(shapes, 0)));
    Spawn(R"(<object name="Main Camera" tag="MainCamera"><Camera/></object>)");
    const auto agent =
        Spawn(R"(<object><NavMeshAgent2D/><NavmeshPath2DGizmo/></object>)")->GetComponent<NavMeshAgent2D>();
    const auto lineColours = [&] {
        RunFrames();
        std::vector<Pixel> colours;
        // Keeps the distinct colours of the triangles' first corners, so a comparison with a
        // single colour also shows that no second one was drawn.
        for (const auto& triangle : World::Get<RenderSystem>().Compose().Triangles()) {
            if (std::ranges::find(colours, triangle[0].m_Color) == colours.end())
                colours.push_back(triangle[0].m_Color);
        }
        return colours;
    };

    Device::SetPlatform(DevicePlatform::LinuxEditor);
    agent->SetDestination({22, 2});
    EXPECT_EQ(lineColours(), std::vector{Pixel::From({1, 1, 0})}) << "partial";
    agent->SetDestination({-5, 5});
    EXPECT_EQ(lineColours(), std::vector{Pixel::From(Color::White())});

    Device::SetPlatform(DevicePlatform::LinuxPlayer);
    EXPECT_TRUE(lineColours().empty());
}

TEST_F(WorldTest, OnlyAnotherEngineVersionIsWarnedOf) {
    // Two checks run but both counts are 1, so the one without a recommended version of its own
    // has to stay silent.
    Spawn<EngineVersionCheck>();
    Spawn(R"(<object><EngineVersionCheck recommended="9.1p2"/></object>)");
    EXPECT_EQ(TestLog::Count("! Download: "), 1);
    EXPECT_EQ(TestLog::Count("patches/9.1p2"), 1);
}

}  // namespace
}  // namespace ebrin
