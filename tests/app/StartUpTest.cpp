/*
 * Starts the client against a local content host and checks what it requests, in which order, and
 * what the loading screen shows. Each test sets up faults or files first, calls Launch, and then
 * steps the client until a condition on the loader holds. The requests recorded by the host and
 * the loader's texts are the evidence. The working folder is a temporary one that lasts for the
 * whole test, so a second Launch finds what the first one stored.
 */
#include <thread>

#include <gmock/gmock.h>

#include "app/Client.h"
#include "engine/content/BundleArchive.h"
#include "engine/content/BundleManifest.h"
#include "engine/core/Enum.h"
#include "engine/core/ProcessState.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Find.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "foundation/commandline/CommandLine.h"
#include "foundation/content/ContentPaths.h"
#include "foundation/content/LoaderAndUpdater.h"
#include "foundation/text/ClientScriptableString.h"
#include "sandbox/ContentHost.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestLog.h"

namespace ebrin {
namespace {

using sandbox::ContentHost;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

constexpr char kManifestBundle[] = "StandaloneWindows";

/// The real client on the real content, up to the frame before the interface scene would open.
class StartUpTest : public testing::Test {
protected:
    StartUpTest() { std::filesystem::current_path(m_WorkingFolder / ""); }
    // This body runs before the members are destroyed, so the process has left m_WorkingFolder by
    // the time that folder goes.
    ~StartUpTest() override { std::filesystem::current_path(m_FormerFolder); }

    /// As a new process would, on the same data folder.
    void Launch(const ContentHost& host) {
        // The old client has to go before the process state is reset, as it may still use that
        // state while it shuts down.
        m_Client.reset();
        ResetProcessState();
        ClientOptions options{.m_ContentRoot = host.RootUrl()};
        options.m_Window.m_OffScreen = true;
        m_Client.emplace(options).SetDrawing(false);
        // The first step brings the scene up, and only then is there a loader to find.
        m_Client->Step(0);
        m_Loader = FindFirst<LoaderAndUpdater>();
    }

    // Waits in real time for the host's answers while the client's own clock stands still, since
    // each step passes 0 seconds. After a minute it gives up and returns the condition as it then
    // is.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (!condition() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            m_Client->Step(0);
        }
        return condition();
    }

    [[nodiscard]] bool StepToTheEnd() {
        return StepUntil([&] { return m_Loader->m_PercentAmount->GetText() == "100%"; });
    }
    [[nodiscard]] bool StepToAnError() {
        return StepUntil([&] { return !m_Loader->m_ErrorText->GetText().empty(); });
    }

    // Initialised before the constructor's body changes the current folder, so it holds the folder
    // to return to.
    const std::filesystem::path m_FormerFolder = std::filesystem::current_path();
    TempFolder m_WorkingFolder;
    ContentHost m_Host;
    std::optional<Client> m_Client;
    Ref<LoaderAndUpdater> m_Loader;
};

TEST_F(StartUpTest, AColdStartFetchesEverythingInOrderAndTheNextOnlyTheManifest) {
    Launch(m_Host);
    ASSERT_TRUE(StepToTheEnd());
    EXPECT_EQ(Application::TargetFrameRate(), 30);
    EXPECT_NE(Localised(eClientStrings::Disconnected), "");

    std::vector<std::string> expected = {
        kManifestBundle,       "scriptablebodypart", "scriptableincantation",  "scriptableitems", "scriptableportrait",
        "scriptableswapcolor", "spriteskin",         "scriptableconfig",       "scriptablespell", "skillstree",
        "summonlist",          "scriptablestring",   "scriptableboutiqueitem", "spriteweapon"};
    // The scenes come after the catalogues, in the order in which the manifest names them.
    for (const std::string& name : LoaderAndUpdater::m_AssetManifest->BundleNames()) {
        if (name.starts_with("scenes/")) expected.push_back(name);
    }
    // Bundles under shared/ and linked/ are left out of the comparison, so their place in the
    // order is not checked.
    std::vector<std::string> requests = m_Host.TakeRequests();
    std::erase_if(requests,
                  [](const std::string& name) { return name.starts_with("shared/") || name.starts_with("linked/"); });
    EXPECT_EQ(requests, expected);

    // TakeRequests has emptied the host's list, so what follows belongs to the second launch
    // alone. The bundles are by then in the data folder, and only the manifest is asked for again.
    Launch(m_Host);
    ASSERT_TRUE(StepToTheEnd());
    EXPECT_THAT(m_Host.TakeRequests(), ElementsAre(kManifestBundle));
}

TEST_F(StartUpTest, WithoutAManifestItShowsTheErrorAndOnlyTheDotsGoOn) {
    TestLog::Allow(kManifestBundle);
    TestLog::Allow("HTTP 404");
    // Set before Launch, so that the loading text is already French when it first appears.
    Preferences::SetInt("Language", ToUnderlying(Local::FR));
    m_Host.SetFault(kManifestBundle, ContentHost::Fault::Missing);
    Launch(m_Host);
    ASSERT_TRUE(StepToAnError());
    EXPECT_EQ(m_Loader->m_ErrorText->GetText(), "Error: HTTP 404");
    EXPECT_FALSE(m_Loader->m_ProgressBar->IsActive());

    // The dots move on once every half second, here two steps of 0.25, and start over after four
    // states. The first value is seen before any time has passed, because StepToAnError steps by
    // 0.
    for (const std::string dots : {".", "..", "...", "", "."}) {
        EXPECT_EQ(m_Loader->m_TextLoadingText->GetText(), "Chargement des assets" + dots);
        m_Client->Step(0.25);
        m_Client->Step(0.25);
    }
    EXPECT_THAT(m_Host.TakeRequests(), ElementsAre(kManifestBundle));
}

TEST_F(StartUpTest, AManifestWithACycleIsRefused) {
    TestLog::Allow("dependency cycle");
    // One bundle, "a", that names itself as its dependency is the smallest possible cycle.
    const PackedAsset manifest{BundleManifest::kAssetPath, AssetKind::kManifest, "", "a\t" + BundleHash("") + "\ta"};
    Files::Write(m_WorkingFolder / Utils::GetAllCDNPathForPlatform() / kManifestBundle,
                 BundleArchive::Write({&manifest, 1}));
    const ContentHost host(m_WorkingFolder / "");
    Launch(host);
    ASSERT_TRUE(StepToAnError());
    EXPECT_THAT(m_Loader->m_ErrorText->GetText(), testing::HasSubstr("dependency cycle"));
}

TEST_F(StartUpTest, TheBarMovesWithinAStepAndAFailedStepDoesNotStopTheRest) {
    TestLog::Allow("scriptablestring");
    m_Host.SetFault("scriptablestring", ContentHost::Fault::Stall);
    Launch(m_Host);
    // The scenes can be counted only once the manifest has been read.
    ASSERT_TRUE(StepUntil([] { return LoaderAndUpdater::m_AssetManifest != nullptr; }));
    const auto isScene = [](const std::string& name) { return name.starts_with("scenes/"); };
    const float catalogues = LoaderAndUpdater::m_CatalogueLoaders.size();
    const float steps = catalogues + std::ranges::count_if(LoaderAndUpdater::m_AssetManifest->BundleNames(), isScene);
    // Of the 13 catalogues in the cold start's order, scriptablestring is the eleventh. Ten are
    // done and the stalled one counts half, which gives 10.5, or 13 - 2.5, out of all steps.
    EXPECT_TRUE(
        StepUntil([&] { return std::abs(m_Loader->m_PercentImage->Fill() - (catalogues - 2.5f) / steps) < 0.001f; }));

    // This time the same bundle fails instead of hanging. The load still reaches 100%, and the
    // error stays on screen.
    m_Host.SetFault("scriptablestring", ContentHost::Fault::Cut);
    Launch(m_Host);
    ASSERT_TRUE(StepToTheEnd());
    EXPECT_THAT(m_Loader->m_ErrorText->GetText(), testing::StartsWith("Error: "));
    EXPECT_FALSE(m_Loader->m_ProgressBar->IsActive());
}

TEST_F(StartUpTest, TheConfiguredRootServesWhatComesAfterTheConfiguration) {
    ContentHost configured;
    // The line without a key must be skipped and not spoil the one after it.
    Files::Write(m_WorkingFolder / "client.config", "garbled\nCDN=" + configured.RootUrl());
    Launch(m_Host);
    ASSERT_TRUE(StepToTheEnd());
    // The configuration is the last bundle taken from the first host. spriteskin comes before it
    // and skillstree after it, so the configured host sees only the latter.
    EXPECT_EQ(m_Host.TakeRequests().back(), "scriptableconfig");
    EXPECT_THAT(configured.TakeRequests(),
                testing::AllOf(Contains("skillstree"), Contains("scenes/interface"), Not(Contains("spriteskin"))));
}

TEST(ClientOptions, AreCheckedAsTheyAreRead) {
    ClientOptions options;
    CommandLine commandLine;
    options.DeclareOn(commandLine);
    commandLine.Parse("--content-root http://127.0.0.1/a --platform Android --size 2340x1080");
    // The root gains a closing slash, so that bundle names can be appended to it.
    EXPECT_EQ(options.m_ContentRoot, "http://127.0.0.1/a/");
    EXPECT_EQ(options.m_Platform, DevicePlatform::Android);
    EXPECT_EQ(options.m_Window.m_Size, Vec2i(2340, 1080));

    const std::pair<const char*, const char*> refused[] = {{"--content-root file:///etc", "--content-root: wants"},
                                                           {"--platform Toaster", "--platform: wants one of Linux"},
                                                           {"--size 720", "--size: wants"},
                                                           {"--size 0x720", "--size: wants"}};
    for (const auto& [bad, message] : refused) {
        try {
            commandLine.Parse(bad);
            // Reached only when Parse accepts a line that it should have refused.
            ADD_FAILURE() << bad;
        } catch (const CommandLine::Mistake& mistake) {
            EXPECT_THAT(mistake.what(), testing::StartsWith(message)) << bad;
        }
    }
}

}  // namespace
}  // namespace ebrin
