/*
 * Packs small source trees into bundles, opens them as the program would and checks what comes
 * out: sprites cut from drawings, typed assets, links between bundles and the reports on mistakes.
 * Sources gather in the ScratchContent from one Pack to the next, which is why the palette packed
 * by the fixture serves the later ones. PackAndOpen packs, serves and then loads each bundle named
 * in the manifest, so Manifest and Get have something to read only after it.
 */
#include <gmock/gmock.h>

#include "engine/content/BundleManifest.h"
#include "engine/content/Content.h"
#include "engine/platform/Files.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Register.h"
#include "engine/scene/Template.h"
#include "engine/scene/format/AssetType.h"
#include "foundation/content/LoaderAndUpdater.h"
#include "pack/SourceTree.h"
#include "tests/support/ScratchContent.h"

namespace ebrin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// An asset type known only to these tests. The sources name its type as PackedCard and fill the
// members listed in FIELDS. A card may leave them out, as c10 does with all three.
struct PackedCard : Asset {
    std::vector<AssetRef<Sprite>> m_Frames;
    OptionalRef<SceneObject> m_Summons;
    Color m_Tint;
    FIELDS(PackedCard, m_Frames, m_Summons, m_Tint)
};
REGISTER_ASSET(PackedCard);

// Its attributes in XML are the member names without the prefix, so card fills m_Card. The owner
// is a plain Ref and has to be set, unlike the optional m_Summons of the card.
struct CardHolder : Component {
    COMPONENT(CardHolder, Component, m_Card, m_Owner, m_Label, m_Tint)
    AssetRef<PackedCard> m_Card;
    Ref<SceneObject> m_Owner;
    std::string m_Label;
    Color m_Tint;
};
REGISTER_COMPONENT(CardHolder);

constexpr Pixel kRedPixel{255, 0, 0, 255};
constexpr Pixel kBluePixel{0, 0, 255, 255};

/// Counted from the bottom left of the sprite's frame.
Pixel PixelOf(const Sprite& sprite, int x, int y) {
    // The frame starts at the lower left and the bitmap at the top, so y is flipped over the
    // height of the whole texture. A negative x or y reaches the pixels just outside the frame.
    const Vec2i place = Vec2i(sprite.PixelRect().m_Min) + Vec2i(x, y);
    return sprite.GetTexture()->Pixels().At(place.x, sprite.GetTexture()->Height() - 1 - place.y);
}

class PackerTest : public testing::Test {
protected:
    PackerTest() { m_Content.Pack({{"palette.txt", "# Two are enough.\nred #ff0000\nblue #0000ff"}}); }

    /// Opens every bundle.
    void PackAndOpen(const ScratchContent::Sources& sources) {
        m_Content.Pack(sources);
        m_Content.Serve();
        for (const std::string& name : Manifest().BundleNames()) {
            // A bundle that is already open is closed before it is fetched again.
            Content::Close(Content::FindOpen(name));
            LoaderScriptable::DownloadAssetBundleSync(name, {});
        }
    }

    // Valid only once a manifest has been loaded, as the pointer is followed without a check.
    static const BundleManifest& Manifest() { return *LoaderAndUpdater::m_AssetManifest; }

    template <class T>
    static AssetRef<T> Get(std::string_view path) {
        auto asset = std::dynamic_pointer_cast<T>(Content::Assets().FindAsset(path));
        // The cast also gives null for an asset of another type, so a wrong type is reported like
        // a missing one. The throw keeps tests from following a null reference.
        return asset ? asset : throw BundleError(std::string(path));
    }

    ScratchContent m_Content;
};

TEST_F(PackerTest, CutsASheetIntoSpritesThatShareATexture) {
    // The settings in art also reach art/deep. At a scale of 2 the sheet of 16 by 16 becomes 32 by
    // 32 pixels, which at 8 pixels a unit is 2 by 2 units.
    PackAndOpen({{"art/folder.cfg", "scale = 2\nppu = 8"},
                 {"art/_parts.svg", R"(<svg><rect id="dot" width="2" height="2"/></svg>)"},
                 {"art/deep/sheet.svg", R"(<svg viewBox="0 0 16 16" data-pivot="0.5 0">
                    <symbol id="dot"><use href="art/_parts.svg#dot" x="10" y="2" fill="$red"/></symbol>
                    <symbol id="frame" viewBox="0 0 6 4" data-border="1 0 2 0"><rect width="6" height="4" fill="$blue"/></symbol>
                  </svg>)"}});

    const auto dot = Get<Sprite>("art/deep/sheet/dot");
    EXPECT_EQ(dot->Name(), "dot");
    // The symbol has no viewBox and takes the whole sheet as its frame. With the pivot at the
    // middle of the lower edge, 2 units of width run from -1 to 1 and the height from 0 to 2.
    EXPECT_EQ(dot->Bounds(), (Rect{{-1, 0}, {1, 2}}));
    // Only the drawn part is stored: 2 by 2 at double scale is 4 by 4 pixels, and one more on each
    // side makes 6.
    EXPECT_EQ(dot->Cut().m_Region.Size(), Vec2(6, 6));
    // The dot starts at x 10 and 2 below the top, so at pixel 20 and row 4. Counted from below
    // that is 31 - 4 = 27, and the pixel to its left has to be empty.
    EXPECT_EQ(PixelOf(*dot, 20, 27), kRedPixel);
    EXPECT_EQ(PixelOf(*dot, 19, 27).a, 0);

    const auto frame = Get<Sprite>("art/deep/sheet/frame");
    // The border is scaled along with the picture, from 1 0 2 0 to 2 0 4 0.
    EXPECT_EQ(frame->Border(), (SpriteBorder{2, 0, 4, 0}));
    EXPECT_EQ(PixelOf(*frame, -1, -1), kBluePixel) << "its edge bleeds outwards";
    EXPECT_EQ(frame->GetTexture(), dot->GetTexture());
}

TEST_F(PackerTest, ReadsPixelTextAndListsFramesInNaturalOrder) {
    // Both the frames and the cards are listed with 10 first. Natural order compares the numbers,
    // so 2 and c9 have to come before their tens, where plain text order would leave them behind.
    // The type comes from folder.cfg, so the entries do not name it.
    PackAndOpen({{"art/walk.px", "r = $red\n# = #0000ff\n[10]\n##\n[2]\nr.\n.#"},
                 {"catalogues/cards/folder.cfg", "type = PackedCard"},
                 {"catalogues/cards/all.json",
                  R"([{"name": "c10"}, {"name": "c9", "m_Frames": ["art/walk/*"], "m_Tint": "$red/0.5"}])"}});

    const auto cards = LoaderScriptable::LoadFromAssetBundle<PackedCard>(Content::FindOpen("cards"));
    ASSERT_EQ(cards.size(), 2u);
    // Only c9 has a tint, so this also shows that it comes first. The part after the slash is the
    // alpha.
    EXPECT_EQ(cards[0]->m_Tint, (Color{1, 0, 0, 0.5f}));
    ASSERT_THAT(cards[0]->m_Frames, ElementsAre(Get<Sprite>("art/walk/2"), Get<Sprite>("art/walk/10")));
    // Frame 2 has the rows "r." and ".#", so red is at the upper left and blue at the lower right.
    EXPECT_EQ(PixelOf(*cards[0]->m_Frames[0], 0, 1), kRedPixel);
    EXPECT_EQ(PixelOf(*cards[0]->m_Frames[0], 1, 0), kBluePixel);
    EXPECT_EQ(cards[0]->m_Frames[0]->GetTexture()->Filter(), TextureFilter::Nearest);
    EXPECT_THAT(Manifest().AllDependencies("cards"), ElementsAre("shared/art"));
}

TEST_F(PackerTest, AssetsMayLeadBackToEachOtherAcrossBundles) {
    // The card summons the template, and the template's CardHolder holds the card again, so
    // neither can be finished before the other is known.
    PackAndOpen({{"catalogues/cards/wolf.json", R"({"type": "PackedCard", "m_Summons": "templates/wolf"})"},
                 {"templates/wolf.xml",
                  R"(<object><CardHolder card="catalogues/cards/wolf" owner="." tint="$blue"/></object>)"}});

    const auto cards = LoaderScriptable::LoadFromAssetBundle<PackedCard>(Content::FindOpen("cards"));
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(cards[0]->m_Summons, Get<Template>("templates/wolf")->Root());
    // Compares the references themselves: the way back has to end at the very card it began with
    // and not at a second copy.
    EXPECT_EQ(cards[0]->m_Summons->GetComponent<CardHolder>()->m_Card, cards[0]);
    EXPECT_THAT(Manifest().AllDependencies("cards"), ElementsAre("linked/cards"));
}

TEST_F(PackerTest, BuiltInContentCarriesWhatItRefersTo) {
    m_Content.Pack(
        {{"art/dot.px", "r = $red\nr"}, {"builtin/Card.json", R"({"type": "PackedCard", "m_Frames": ["art/dot"]})"}});
    // Nothing is served or fetched here, so the sprite from art has to have come along with the
    // built-in card.
    EXPECT_EQ(PixelOf(*Content::Resource<PackedCard>("Card")->m_Frames.at(0), 0, 0), kRedPixel);
    // Only the start of the name "Card", which must not be enough to find it.
    EXPECT_THAT(Content::Resources<PackedCard>("Car"), IsEmpty());
}

TEST_F(PackerTest, AnIncludedFileNeedNotHoldUpAlone) {
    // The bag's owner "#hero" exists only in the town that includes it. Taken alone the bag could
    // not be resolved, so it must neither fail nor get a bundle. The gate lies in the town's
    // folder and shares its bundle.
    PackAndOpen({{"windows/bag.xml", R"(<object><CardHolder owner="#hero"/></object>)"},
                 {"scenes/town.xml", R"(<scene><object id="hero"/><include src="windows/bag.xml"/></scene>)"},
                 {"scenes/town/gate.xml", "<scene/>"}});
    EXPECT_THAT(Manifest().BundleNames(), ElementsAre("scenes/town"));
    EXPECT_THAT(Content::FindOpen("scenes/town")->ScenePaths(), ElementsAre("scenes/town.xml", "scenes/town/gate.xml"));
}

TEST_F(PackerTest, GivesTheSameBytesAgainAndRepacksOnlyWhatChanged) {
    const ScratchContent::Sources sources = {
        {"a/one.px", "r = $red\nr"}, {"a/two.px", "r = #00ff00\nr"}, {"b/one.px", "b = $blue\nb"}};
    m_Content.Pack(sources);
    // Nothing has changed since the last call, so no bundle may be written again.
    EXPECT_EQ(m_Content.Pack().m_ChangedBundles, 0);

    const ScratchContent::Sources::value_type newPalette{"palette.txt", "red #800000\nblue #0000ff"};
    // Only red differs. One.px in a uses it, while b uses blue, which keeps its value, so a single
    // bundle changes.
    EXPECT_EQ(m_Content.Pack({newPalette}).m_ChangedBundles, 1);
    m_Content.Pack({{"gone/x.px", "b = $blue\nb"}});
    // With its source removed, the bundle has to vanish from the served folder at the next Pack,
    // or the comparison below would find it.
    std::filesystem::remove_all(m_Content.Folders().m_Sources / "gone");
    m_Content.Pack();

    // Reaches the same sources by another way, without the earlier red and without the removed
    // folder. The served files must depend on the sources alone and not on what was packed before.
    ScratchContent fresh;
    fresh.Pack({newPalette});
    fresh.Pack(sources);
    EXPECT_TRUE(pack::ReadFolder(fresh.Folders().m_Served) == pack::ReadFolder(m_Content.Folders().m_Served));
}

// The desktop shows a notification's icon from a file, not from a bundle.
TEST_F(PackerTest, DrawsTheDesktopIconsAsFilesBesideTheProgram) {
    m_Content.Pack({{"_desktop/icons.svg", R"(<svg viewBox="0 0 4 2">
                       <symbol id="wide" data-size="8"><rect width="2" height="2" fill="$red"/></symbol>
                       <symbol id="small" data-size="2"><rect x="2" width="2" height="2" fill="$blue"/></symbol>
                     </svg>)"}});
    const auto icon = [&](const char* name) {
        const auto bytes = Files::Read(m_Content.Folders().m_Packaged / "icons" / name).value_or("");
        return Bitmap::FromPng({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}).value();
    };
    const Bitmap wide = icon("wide.png");
    // The data-size is the width in pixels. A viewBox of 4 by 2 at a width of 8 gives a height of
    // 4, and the red half covers columns 0 to 3.
    EXPECT_EQ(wide.Size(), Vec2i(8, 4));
    EXPECT_EQ(wide.At(1, 1), kRedPixel);
    EXPECT_EQ(wide.At(6, 1).a, 0);
    const Bitmap small = icon("small.png");
    EXPECT_EQ(small.Size(), Vec2i(2, 1));
    // At a width of 2 each pixel covers two units, so the rectangle that starts at x 2 fills the
    // second pixel.
    EXPECT_EQ(small.At(1, 0), kBluePixel);
}

TEST(Packer, NamesTheFileAndTheLineOfAMistake) {
    const struct {
        const char* m_File;
        const char* m_Text;
        const char* m_Report;
    } mistakes[] = {
        {"t/a.xml", "<object>\n<Nothing/></object>", "t/a.xml:2: unknown component Nothing"},
        {"t/a.xml", "<object>\n<CardHolder owner='.' size='1'/></object>", "t/a.xml:2: "},
        {"t/a.xml", "<object>\n<CardHolder owner='.' card='t/none'/></object>", "unknown asset \"t/none\""},
        {"t/a.xml", "<scene><object>\n\n<CardHolder/></object></scene>", "t/a.xml:3: CardHolder.m_Owner is not set"},
        {"t/a.xml", "<object>\n<CardHolder owner='.' label='@Nothing'/></object>",
         "t/a.xml:2: unknown string key @Nothing"},
        {"t/a.xml", "<object><include src='t/a.xml'/></object>", "includes itself"},
        {"t/a.json", "{\n\"type\" 1}", "t/a.json:2: "},
        {"t/a.json", R"([{"name": "n", "type": "Nothing"}])", "t/a.json: n: unknown type Nothing"},
        {"t/a.svg", "<svg>\n<g></svg>", "t/a.svg:2: "},
        {"t/a.svg", "<svg viewBox='0 0 1 1'><g fill='$mauve'/></svg>", "t/a.svg: unknown colour \"$mauve\""},
        {"t/a.svg", "<svg viewBox='0 0 1 1'><g id='g'><use href='#g'/></g></svg>", "leads back to itself"},
        {"t/a.px", "r = #ff0000\nrr\nr", "t/a.px:3: "},
        {"t/a.font", "file = ../../../etc/passwd", "t/a.font:1: "},
        {"_desktop/icons.svg", "<svg viewBox='0 0 8 8'>\n<symbol id='a'/></svg>",
         "icons.svg:2: An icon needs a data-size"},
        {"_desktop/icons.svg", "<svg><symbol id='a' data-size='8'/></svg>", "icons.svg:1: The icons need a viewBox"},
        {"_desktop/icons.svg", "<svg viewBox='0 0 8 8'><symbol id='../a' data-size='8'/></svg>",
         "must be a plain name"},
    };
    for (const auto& [file, text, report] : mistakes) {
        ScratchContent content;
        // The init-captures give the lambda references of its own to the parts of the structured
        // binding. The matcher calls it and compares the message of what it throws.
        const auto pack = [&, &file = file, &text = text] { content.Pack({{file, text}}); };
        EXPECT_THAT(pack, testing::ThrowsMessage<std::runtime_error>(HasSubstr(report)));
        // A pack that fails must leave nothing to be served, not even the folder. Each mistake has
        // a ScratchContent of its own, so no earlier one can have made it.
        EXPECT_FALSE(std::filesystem::exists(content.Folders().m_Served));
    }
}

}  // namespace
}  // namespace ebrin
