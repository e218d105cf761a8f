/*
 * Packs small bundles, serves them from a local content host and runs the loaders against it, up
 * to the catalogues and scenes they fill. The host writes down each request, and taking the list
 * empties it, so a test can tell a download from a hit in the cache or in the packaged files.
 * Loaders are routines and report through callbacks; the fixture runs each to its end and keeps
 * the progress and the errors. Two tests at the top need none of this and check addresses and
 * version order.
 */
#include <gmock/gmock.h>

#include "engine/content/Content.h"
#include "engine/platform/Files.h"
#include "foundation/catalogues/ClientScriptableIncantation.h"
#include "foundation/catalogues/ClientScriptableItem.h"
#include "foundation/catalogues/ClientScriptablePortrait.h"
#include "foundation/catalogues/ScriptableSkillsTree.h"
#include "foundation/catalogues/ScriptableSummonList.h"
#include "foundation/config/ContentRoot.h"
#include "foundation/content/ContentPaths.h"
#include "foundation/content/LoaderScriptable.h"
#include "foundation/content/TrackedBundleVersion.h"
#include "foundation/scenes/SceneLoader.h"
#include "foundation/scenes/SceneManagerLoader.h"
#include "foundation/text/ClientScriptableString.h"
#include "tests/support/ScratchContent.h"
#include "tests/support/TestLog.h"
#include "tests/support/WorldTest.h"

namespace ebrin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(ContentPaths, FollowTheVersionAndThePlatform) {
    Utils::m_CDNPath = "root/";
    // The manifest has the name of the platform's folder in which it lies.
    EXPECT_EQ(Utils::ManifestAddress(), "root/0.1.1.Dev/StandaloneWindows/StandaloneWindows");
    Device::SetPlatform(DevicePlatform::Android);
    EXPECT_EQ(Utils::BundleAddress("scenes/map1"), "root/0.1.1.Dev/Android/scenes/map1");
    EXPECT_EQ(Utils::GetCDNPathForPlatform(DevicePlatform::LinuxEditor), "");
    EXPECT_EQ(Utils::GetCDNPathOfVersion("1.0.Dev"), "");
    // Only the first four parts of a version count.
    EXPECT_EQ(Utils::GetCDNPathOfVersion("1.2.3.4.5"), "1.2.3.4/");
}

TEST(TrackedBundleVersion, OrdersByHistoryAndOnlyThenByLabel) {
    using Info = TrackedBundleVersionInfo;
    EXPECT_EQ(TrackedBundleVersion::Current().ToString(), "0.1.1.Dev-4");
    // The place in the history decides, not the number: 1.0 came before 0.2.0.
    EXPECT_TRUE(TrackedBundleVersion::Version_1_0_Dev.Before(TrackedBundleVersion::Version_0_2_0_Dev));
    // A version made from a bare label comes before a tracked one, even with a higher number.
    EXPECT_TRUE(Info{"9.9"} < TrackedBundleVersion::Version_Dev_0_1);
    // Parts are compared as numbers; as text, "1.10" would come first.
    EXPECT_TRUE(Info{"1.9"} < Info{"1.10"});
    // Letters are ordered without regard to case, which only breaks a tie, with the small letter
    // first.
    EXPECT_TRUE(Info{"a"} < "B" && "A" > Info{"a"} && Info{"a"} != "A");
    EXPECT_EQ(Info::DefaultCompareTo(nullptr, &TrackedBundleVersion::Current()), -1);
}

class ContentLoadingTest : public WorldTest {
protected:
    ContentLoadingTest() {
        // Some entries are there to cause trouble: two items share id 7, a skills tree lies among
        // the portraits, and the texts and skill trees come in two assets each. The wolf is
        // referred to from an entry that follows an empty one.
        m_Scratch.Pack({
            {"art/dots.px", "o = #ffffff\n[a]\no\n[b]\noo"},
            {"templates/wolf.xml", R"(<object name="Wolf"/>)"},
            {"catalogues/scriptableitems/all.json", R"([
                {"name": "1", "type": "ClientScriptableItem", "m_Id": 7, "m_Icon": "art/dots/a"},
                {"name": "2", "type": "ClientScriptableItem", "m_Id": 7, "m_Icon": "art/dots/b"}])"},
            {"catalogues/scriptableportrait/all.json", R"([
                {"name": "1", "type": "ClientScriptablePortrait", "m_Portraits": [{"m_Id": 3}]},
                {"name": "stray", "type": "ScriptableSkillsTree"}])"},
            {"catalogues/scriptableincantation/one.json",
             R"({"type": "ClientScriptableIncantation", "m_Id": 2, "m_ListSprites": ["art/dots/*"]})"},
            {"catalogues/skillstree/all.json", R"([
                {"name": "1", "type": "ScriptableSkillsTree"},
                {"name": "2", "type": "ScriptableSkillsTree", "m_SkillTree": [{"m_Category": "Bow"}]}])"},
            {"catalogues/summonlist/all.json",
             R"({"type": "ScriptableSummonList", "m_GameObjects": ["", "templates/wolf"]})"},
            {"catalogues/scriptablestring/all.json", R"([
                {"name": "1", "type": "ClientScriptableString",
                 "l_Strings": [{"m_Id": 13, "m_Texts": {"m_Texts": [{"m_Language": "EN", "m_Text": "Yes"}]}}]},
                {"name": "2", "type": "ClientScriptableString"}])"},
            {"builtin/Map3.xml", "<scene/>"},
            {"scenes/map1.xml", R"(<scene><object><SpriteRenderer sprite="art/dots/a"/></object></scene>)"},
            {"scenes/map1/forest.xml", "<scene/>"},
            {"scenes/map2/cave.xml", "<scene/>"},
        });
        // Points into m_Scratch, which is a member too and so lives as long as the tests need it.
        m_Server = &m_Scratch.Serve();
    }

    // Runs frames until the handle says that the routine is over. A failed assertion leaves only
    // this helper, and the test goes on.
    void Finish(Routine routine) {
        const RoutineHandle running = m_Loader->StartRoutine(std::move(routine));
        ASSERT_TRUE(RunUntil([&] { return !running; }));
    }

    void Load(CatalogueLoader loader) {
        Finish(loader(
            m_Loader, [this](float fraction) { m_Progress = fraction; },
            [this](const std::string& error) { m_Errors.push_back(error); }));
    }

    std::string Resolve(const std::string& bundleName) {
        // Stays as it is if the callback is not called, which tells a missing answer from any
        // scene name.
        std::string result = "(no result)";
        Finish(SceneLoader::LoadAssetScenePath(bundleName, [&](const std::string& scene) { result = scene; }));
        return result;
    }

    ScratchContent m_Scratch;
    sandbox::ContentHost* m_Server = nullptr;
    Ref<SceneLoader> m_Loader = Spawn<SceneLoader>();
    float m_Progress = 0;
    std::vector<std::string> m_Errors;
};

TEST_F(ContentLoadingTest, DependenciesComeFirstAndOnlyOnce) {
    Load(ClientScriptableItem::LoadScriptable);
    Load(ClientScriptableIncantation::LoadScriptable);
    Load(ScriptableSummonList::LoadScriptable);
    // The second catalogue needs the art as well, but it is already there and is not asked for
    // again.
    EXPECT_THAT(m_Server->TakeRequests(), ElementsAre("shared/art", "scriptableitems", "scriptableincantation",
                                                      "shared/templates", "summonlist"));

    const auto frames = ClientScriptableIncantation::GetSpritesOfIncantationId(2);
    ASSERT_EQ(frames.size(), 2u);
    // frames[1] is the sprite "b", which belongs to the second item with id 7.
    EXPECT_EQ(ClientScriptableItem::GetClientScriptableItem(7)->m_Icon, frames[1]) << "the later of two ids wins";
    EXPECT_EQ(ClientScriptableItem::GetClientScriptableItem(8), nullptr);
    // An empty name keeps its place in the list, so the wolf stays at index 1.
    EXPECT_FALSE(ScriptableSummonList::GetScriptableSummonList()->at(0));
    EXPECT_EQ(ScriptableSummonList::GetScriptableSummonList()->at(1)->Name(), "Wolf");
}

// The summon list is decoded when first asked for, which must find what decoding it on arrival would have stored.
TEST_F(ContentLoadingTest, TheSummonListReadLaterIsWhatItWouldHaveBeenOnArrival) {
    // Replaces the summon list with two assets, so that the test can tell which one counts. Empty
    // entries stand at both ends of the second.
    m_Scratch.Pack({{"catalogues/summonlist/all.json", R"([
        {"name": "1", "type": "ScriptableSummonList", "m_GameObjects": ["templates/wolf"]},
        {"name": "2", "type": "ScriptableSummonList", "m_GameObjects": ["", "templates/wolf", ""]}])"}});
    m_Scratch.Serve();
    Load(ScriptableSummonList::LoadScriptable);
    // Decodes the whole bundle, as loading on arrival would. The vector also keeps the asset alive
    // to which the reference below points.
    const std::vector<AssetRef<Asset>> arrived = Content::FindOpen("summonlist")->LoadAll();
    const auto& later = std::dynamic_pointer_cast<ScriptableSummonList>(arrived.back())->m_GameObjects;

    const ScriptableSummonList::Templates* read = ScriptableSummonList::GetScriptableSummonList();
    // Compares addresses, not contents: the getter must hand out the decoded asset itself and no
    // copy of it.
    ASSERT_EQ(read, &later) << "the later list counts";
    const struct {
        std::size_t m_Entry;
        const char* m_Name;
    } entries[] = {{0, ""}, {1, "Wolf"}, {2, ""}};
    ASSERT_EQ(read->size(), std::size(entries));
    for (const auto& entry : entries)
        EXPECT_EQ(read->at(entry.m_Entry) ? read->at(entry.m_Entry)->Name() : "", entry.m_Name);
}

TEST_F(ContentLoadingTest, TheSummonListReadLaterReportsAnAssetOfTheWrongClassWhenFirstAskedFor) {
    m_Scratch.Pack({{"catalogues/summonlist/all.json", R"([
        {"name": "1", "type": "ScriptableSummonList", "m_GameObjects": ["templates/wolf"]},
        {"name": "stray", "type": "ScriptableSkillsTree"}])"}});
    m_Scratch.Serve();
    TestLog::Allow("stray in summonlist is not a ScriptableSummonList");
    Load(ScriptableSummonList::LoadScriptable);
    EXPECT_THAT(m_Errors, IsEmpty());
    // Loading only puts the bundle in place. Nothing has been decoded, so the wrong asset has not
    // been noticed yet.
    EXPECT_EQ(TestLog::Count("is not a"), 0);

    EXPECT_EQ(ScriptableSummonList::GetScriptableSummonList(), nullptr) << "it stays as it was";
    // Asking again gives the same answer without a second report, as the count below shows.
    EXPECT_EQ(ScriptableSummonList::GetScriptableSummonList(), nullptr);
    EXPECT_EQ(TestLog::Count("is not a"), 1);
}

TEST_F(ContentLoadingTest, AFailedDependencyIsReportedAndTheBundleStillAskedFor) {
    TestLog::Allow("HTTP 404 shared/art");
    TestLog::Allow("unknown asset");
    // Only the shared art is missing. The catalogue is still fetched, but its items refer to
    // sprites from that bundle, and item 7 does not get in.
    m_Server->SetFault("shared/art", sandbox::ContentHost::Fault::Missing);
    Load(ClientScriptableItem::LoadScriptable);
    EXPECT_THAT(m_Errors, ElementsAre("HTTP 404"));
    EXPECT_THAT(m_Server->TakeRequests(), ElementsAre("shared/art", "scriptableitems"));
    EXPECT_FALSE(ClientScriptableItem::HasClientScriptableItem(7));
}

TEST_F(ContentLoadingTest, AnAssetOfTheWrongClassLeavesTheCatalogueEmpty) {
    TestLog::Allow("stray in scriptableportrait is not a ClientScriptablePortrait");
    Load(ClientScriptablePortrait::LoadScriptable);
    EXPECT_EQ(TestLog::Count("is not a"), 1);
    // Portrait 3 comes from a proper asset, yet one stray beside it keeps the whole catalogue out.
    EXPECT_FALSE(ClientScriptablePortrait::HasClientScriptablePortrait(3));
}

TEST_F(ContentLoadingTest, TwoCataloguesOfTextsAreOneTooMany) {
    ClientScriptableString::m_CacheTrads.clear();  // The packer has read them to check the layouts.
    Load(ClientScriptableString::LoadScriptableString);
    // A bundle of texts must hold one asset. Two are logged as an error, and no text is taken
    // over.
    EXPECT_EQ(TestLog::Count("Error in asset file"), 1);
    EXPECT_EQ(ClientScriptableString::GetScriptableString(eClientStrings::YesButton, Local::EN), "");
}

TEST_F(ContentLoadingTest, APackagedCatalogueSparesTheDownloadUnlessItIsNoBundle) {
    const auto packaged = m_Scratch.Folders().m_Packaged / "skillstree";
    // A copy of the served bundle, put where the program's packaged files lie, so that it can be
    // opened without a request.
    std::filesystem::copy(m_Scratch.Folders().m_Served / Utils::GetAllCDNPathForPlatform() / "skillstree", packaged);
    Load(ScriptableSkillsTree::LoadScriptable);
    EXPECT_THAT(m_Server->TakeRequests(), IsEmpty());
    // The progress reaches its end although nothing was downloaded.
    EXPECT_EQ(m_Progress, 1);
    // Only the second of the two assets has entries, so the later one was taken.
    EXPECT_EQ(ScriptableSkillsTree::GetScriptableSkillsTree()->m_SkillTree.at(0).m_Category, eSpecType::Bow);

    // A packaged file that cannot be opened costs a warning, and the loader turns to the server.
    Files::Write(packaged, "no bundle");
    Load(ScriptableSkillsTree::LoadScriptable);
    EXPECT_EQ(TestLog::Count("WARNING - Failed to load AssetBundle ScriptableSkillsTree"), 1);
    EXPECT_THAT(m_Server->TakeRequests(), ElementsAre("skillstree"));
}

TEST_F(ContentLoadingTest, NamesForTheOtherKindOfDeviceAreSkipped) {
    const ErrorAction noteError = [this](const std::string& error) { m_Errors.push_back(error); };
    Finish(LoaderScriptable::DownloadAssetBundle(m_Loader, "standalone/x", {}, {}, noteError));
    Finish(SceneManagerLoader::DownloadScene(m_Loader, "mobile/scenes/x", {}, noteError));
    EXPECT_THAT(m_Errors, IsEmpty());

    TestLog::Allow("no such bundle");
    // The word counts only at the start of a name. This one is asked for like any other and fails,
    // as there is no such bundle.
    Finish(LoaderScriptable::DownloadAssetBundle(m_Loader, "x/standalone", {}, {}, noteError));
    EXPECT_EQ(m_Errors.size(), 1u);
}

TEST_F(ContentLoadingTest, APrefetchedSceneLoadsFromTheCache) {
    Finish(SceneManagerLoader::DownloadScene(m_Loader, "scenes/map1", {}, {}));
    EXPECT_THAT(m_Server->TakeRequests(), ElementsAre("shared/art", "scenes/map1"));
    // Prefetching puts the scene and its dependency into the cache but opens neither, and
    // repeating it asks the server for nothing.
    EXPECT_FALSE(Content::FindOpen("shared/art")) << "the scene's load opens it";
    EXPECT_FALSE(Content::FindOpen("scenes/map1"));
    Finish(SceneManagerLoader::DownloadScene(m_Loader, "scenes/map1", {}, {}));
    EXPECT_THAT(m_Server->TakeRequests(), IsEmpty());

    Finish(m_Loader->LoadAssetScene("scenes/map1"));
    RunFrames();
    // The load has opened the shared art by itself, from the cache, as no further request shows.
    EXPECT_TRUE(Content::FindOpen("shared/art"));
    EXPECT_EQ(m_World.Scenes().Active().Name(), "map1");
    EXPECT_THAT(m_Server->TakeRequests(), IsEmpty());
    // A sub-scene is found by its file name in any case, but the name must be complete.
    EXPECT_EQ(SceneLoader::GetPathOfSubScene("FOREST"), "scenes/map1/forest.xml");
    EXPECT_THROW(SceneLoader::GetPathOfSubScene("fores"), std::runtime_error);
}

TEST_F(ContentLoadingTest, OnlyAFetchThatSucceedsReplacesTheSceneBundle) {
    EXPECT_EQ(Resolve("scenes/map1"), "scenes/map1.xml");
    // This scene was packed under builtin, so the answer is its bare name and not a path in a
    // bundle.
    EXPECT_EQ(Resolve("scenes/map3"), "map3") << "it is built in";

    TestLog::Allow("scenes/map2");
    TestLog::Allow("HTTP 404");
    m_Server->SetFault("scenes/map2", sandbox::ContentHost::Fault::Missing);
    EXPECT_EQ(Resolve("scenes/map2"), "(no result)");
    // The forest belongs to the bundle of map1, which must stay usable when fetching another one
    // fails.
    EXPECT_TRUE(m_World.Scenes().CanLoad("forest"));

    m_Server->SetFault("scenes/map2", sandbox::ContentHost::Fault::None);
    // Now the fetch succeeds and map2 takes the place of map1, but it holds only the cave and no
    // scene of its own name. So there is still no result, and the forest is gone.
    EXPECT_EQ(Resolve("scenes/map2"), "(no result)");
    EXPECT_EQ(TestLog::Count("Error login scene scenes/map2\nCount scene availables : 1"), 1);
    EXPECT_FALSE(m_World.Scenes().CanLoad("forest"));
    EXPECT_FALSE(Content::FindOpen("scenes/map1"));
}

}  // namespace
}  // namespace ebrin
