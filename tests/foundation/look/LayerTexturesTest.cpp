/*
 * Runs the loading of body part and equipment textures against a local content host. The fixture
 * packs placeholder bundles, serves them and loads the body part catalogue; a test then sets what
 * a bundle will contain, starts loads as routines or synchronously, and reads the textures back.
 * Textures share one name, so the edge byte of the first quad shows which of them was picked. The
 * host's request list shows how many downloads a load cost.
 */
#include <gmock/gmock.h>

#include "engine/content/BundleArchive.h"
#include "engine/content/Content.h"
#include "foundation/look/BodyPartTemplate.h"
#include "foundation/look/ClientEquipmentTemplate.h"
#include "foundation/look/CompressedPlayerTexture.h"
#include "foundation/scenes/SceneLoader.h"
#include "tests/support/ScratchContent.h"
#include "tests/support/TestLog.h"
#include "tests/support/WorldTest.h"

namespace ebrin {
namespace {

constexpr char kArmsBundle[] = "skins/bodypart/arms/strong";
constexpr char kMailBundle[] = "skins/equipment/stuff/chest/mail";
// The left arm names just a down texture and the right arm just an up texture, so the other side
// of each must stay null after a load.
constexpr char kArmsTemplate[] = R"({"type": "BodyPartTemplate", "id": 12, "bodyPartTexturesName": [
    {"category": "ArmLeft", "textureDown": "arm"}, {"category": "ArmRight", "textureUp": "arm"}]})";

/// Told apart by the right edge of its first quad.
std::string TextureBytesWithEdge(std::uint8_t edge) {
    CompressedPlayerTexture texture;
    texture.m_Quads[0].m_PosXRect = edge;
    return texture.ToBytes();
}

class LayerTexturesTest : public WorldTest {
protected:
    LayerTexturesTest() {
        // Gives both skin bundles something to serve; the textures themselves come from
        // OpenWithEdges.
        const std::string filler = R"({"type": "CompressedSwapColors"})";
        m_Scratch.Pack({{"catalogues/scriptablebodypart/Strong.json", kArmsTemplate},
                        {"skins/bodypart/arms/strong/filler.json", filler},
                        {"skins/equipment/stuff/chest/mail/filler.json", filler}});
        m_Host = &m_Scratch.Serve();
        BodyPartTemplate::LoadScriptableSync();
        // Drops the requests made by the catalogue load, so that a test sees just its own.
        m_Host->TakeRequests();
    }

    /// What a download of that bundle then gives: textures that are all named "arm".
    static void OpenWithEdges(const char* bundle, std::initializer_list<std::uint8_t> edges) {
        std::vector<PackedAsset> assets;
        for (const std::uint8_t edge : edges) {
            // The edge goes into the path to keep the paths distinct, while the last part stays
            // "arm" for a clash of names.
            assets.push_back({std::to_string(edge) + "/arm", CompressedPlayerTexture::kPackedKind, "",
                              TextureBytesWithEdge(edge), true});
        }
        Content::Open(bundle, std::make_shared<BundleArchive>(BundleArchive::Write(assets)));
    }

    void LoadBothArms() {
        // Both routines start before any frame is run here, so the second asks for the bundle
        // while the first still waits for it.
        const RoutineHandle left = m_Runner->StartRoutine(m_Left.LoadTextures(m_Runner));
        const RoutineHandle right = m_Runner->StartRoutine(m_Right.LoadTextures(m_Runner));
        ASSERT_TRUE(RunUntil([&] { return !left && !right; }));
    }

    ScratchContent m_Scratch;
    sandbox::ContentHost* m_Host = nullptr;
    Ref<Component> m_Runner = Spawn<SceneLoader>();
    // Members are initialised before the constructor body runs, so both parts are built with id 12
    // before this fixture loads the catalogue.
    const BodyPart m_Left{12, true, BodyPartIndex::ArmLeft};
    const BodyPart m_Right{12, true, BodyPartIndex::ArmRight};
};

TEST_F(LayerTexturesTest, CategoriesShareOneDownloadAndTheLastUserReleasesThem) {
    OpenWithEdges(kArmsBundle, {1, 2});
    EXPECT_EQ(m_Left.Textures().m_Category, BodyPartIndex::None);
    LoadBothArms();
    EXPECT_THAT(m_Host->TakeRequests(), testing::ElementsAre(kArmsBundle));
    // Of two textures with the same name a body part takes the first, edge 1. Equipment takes the
    // last.
    EXPECT_EQ(m_Left.Textures().m_TextureDown->m_Quads[0].m_PosXRect, 1);
    EXPECT_FALSE(m_Left.Textures().m_TextureUp);

    m_Left.IncrLoader();
    m_Right.IncrLoader();
    // Two users were counted, so this leaves one and the texture must survive. The next release
    // brings the count to zero and frees it.
    m_Left.DesincrLoader();
    // A weak pointer watches the texture without keeping it alive, which a shared one would do.
    const std::weak_ptr texture = m_Right.Textures().m_TextureUp;
    EXPECT_FALSE(texture.expired());
    m_Right.DesincrLoader();
    EXPECT_TRUE(texture.expired());
}

TEST_F(LayerTexturesTest, AFailedOrStoppedDownloadEndsItsWaitersAndIsTriedAgain) {
    TestLog::Allow(kArmsBundle);
    OpenWithEdges(kArmsBundle, {1});
    m_Host->SetFault(kArmsBundle, sandbox::ContentHost::Fault::Missing);
    // Both waiters must end even though the download fails; a routine left waiting would make
    // RunUntil fail.
    LoadBothArms();
    EXPECT_FALSE(m_Left.Textures().m_TextureDown);

    m_Host->SetFault(kArmsBundle, sandbox::ContentHost::Fault::Stall);
    // Stopped while its download hangs. The load after it must start afresh, since waiting on the
    // abandoned one would never end.
    m_Runner->StartRoutine(m_Left.LoadTextures(m_Runner)).Stop();
    m_Host->SetFault(kArmsBundle, sandbox::ContentHost::Fault::None);
    LoadBothArms();
    EXPECT_TRUE(m_Left.Textures().m_TextureDown);
}

TEST_F(LayerTexturesTest, EquipmentTakesTheLastTextureOfANameAndOnlyForSlotsThatItLists) {
    OpenWithEdges(kMailBundle, {1, 2});
    ClientEquipmentTemplate mail;
    mail.m_Name = "Mail";
    // ArmLeft is listed and Belt is not, so the Belt call has no texture to look for.
    mail.m_EquipmentTexturesName = {{EquipmentVisualIndex::ArmLeft, "arm"}};

    mail.LoadEquipmentTextureForCategorySync(EquipmentVisualIndex::Belt);
    mail.LoadEquipmentTextureForCategorySync(EquipmentVisualIndex::ArmLeft);
    EXPECT_THAT(m_Host->TakeRequests(), testing::ElementsAre(kMailBundle));
    EXPECT_EQ(mail.GetEquipmentTextureForCategory(EquipmentVisualIndex::ArmLeft).m_TextureDown->m_Quads[0].m_PosXRect,
              2);
}

TEST_F(LayerTexturesTest, ATextureThatTheCompositorCouldNotTrustIsRefused) {
    const auto withFirstQuad = [](CompressedPlayerTextureQuad quad) {
        CompressedPlayerTexture texture;
        texture.m_Quads[0] = std::move(quad);
        return texture.ToBytes();
    };
    // The passing case: a third number of 1 goes with two list entries. With 0 there, the same two
    // entries are refused below.
    const std::string sound = withFirstQuad({0, 0, 1, 0, {{}, {}}});
    EXPECT_NO_THROW(CompressedPlayerTexture::FromBytes(sound));
    // In order: six bytes missing, one byte too many, a first number above the third, a fourth
    // number of 96, and more list entries than fit. The length must match exactly.
    for (const std::string& bytes : {sound.substr(0, sound.size() - 6), sound + "x", withFirstQuad({1, 0, 0, 0}),
                                     withFirstQuad({0, 0, 0, 96}), withFirstQuad({0, 0, 0, 0, {{}, {}}})}) {
        EXPECT_THROW(CompressedPlayerTexture::FromBytes(bytes), BundleError);
    }

    TestLog::Allow("are refused");
    OpenWithEdges(kArmsBundle, {96});
    // The same refusal inside a load does not reach the caller as an exception; it is logged and
    // the texture stays null.
    m_Left.LoadTexturesSync();
    EXPECT_FALSE(m_Left.Textures().m_TextureDown);
}

TEST_F(LayerTexturesTest, ADuplicateIdStopsTheCatalogueAndKeepsWhatCameBefore) {
    // Same JSON as the first template, so id 12 comes twice and just the name, taken from the
    // file, tells which one was kept.
    m_Scratch.Pack({{"catalogues/scriptablebodypart/Twin.json", kArmsTemplate}});
    m_Scratch.Serve();
    TestLog::Allow("Body part template already contains id : 12 (arm)");
    const RoutineHandle loading = m_Runner->StartRoutine(BodyPartTemplate::LoadScriptable(m_Runner, {}, {}));
    ASSERT_TRUE(RunUntil([&] { return !loading; }));
    EXPECT_EQ(TestLog::Count("already contains id : 12 (arm)"), 1);
    EXPECT_EQ(m_Left.Template()->Name(), "Strong");
}

}  // namespace
}  // namespace ebrin
