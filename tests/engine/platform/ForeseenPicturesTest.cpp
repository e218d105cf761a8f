/*
 * Checks that textures shown in one run are handed over for decoding early in the next. Remember
 * writes the textures of a draw list to a file, by bundle and path. An object made later from that
 * file waits for bundles to open and passes each listed texture to the callback it was given.
 * Small archives built in memory play the bundles, and a recorder in place of the real decoding
 * notes what arrives.
 */
#include <gmock/gmock.h>

#include "engine/content/BundleArchive.h"
#include "engine/content/Content.h"
#include "engine/platform/Files.h"
#include "engine/platform/ForeseenPictures.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "tests/support/Pictures.h"
#include "tests/support/TempFolder.h"

namespace ebrin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::string Png(const Pictures::Rows& rows) {
    const std::vector<std::uint8_t> bytes = Pictures::FromRows(rows).ToPng();
    return {bytes.begin(), bytes.end()};
}

std::shared_ptr<const BundleArchive> ArchiveOf(const std::vector<PackedAsset>& assets) {
    return std::make_shared<BundleArchive>(BundleArchive::Write(assets));
}

AssetRef<Texture> TextureAt(const BundleRef& bundle, std::string_view path) {
    return std::dynamic_pointer_cast<Texture>(bundle->Load(path));
}

/// Those it is handed, by name.
struct Decoded {
    ForeseenPictures::Decode Recorder() {
        return [this](const Texture& texture) { m_Textures.push_back(&texture); };
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Texture* texture : m_Textures) names.push_back(texture->Name());
        return names;
    }

    std::vector<const Texture*> m_Textures;
};

struct ForeseenPicturesTest : testing::Test {
    TempFolder m_Folder;
    // Initialised from the folder, which must be declared before it.
    std::filesystem::path m_File = m_Folder / "foreseen";
    // Holds two textures and one asset of another kind, so a test can name a path that exists but
    // is no picture.
    std::shared_ptr<const BundleArchive> m_Ui = ArchiveOf({{"atlases/a", AssetKind::kTexture, "", Png({"RG"})},
                                                           {"atlases/b", AssetKind::kTexture, "", Png({"B"})},
                                                           {"texts/c", AssetKind::kData, "", "{}"}});
    std::shared_ptr<const BundleArchive> m_Front = ArchiveOf({{"atlases/d", AssetKind::kTexture, "", Png({"W"})}});
};

// The next run is told of the very textures it loads from its own bundles, each once, as soon as its bundle opens.
TEST_F(ForeseenPicturesTest, HandsOverThePicturesThatAFrameShowedOnceTheirBundlesOpen) {
    {
        const BundleRef ui = Content::Open("shared/ui", m_Ui);
        const BundleRef front = Content::Open("shared/front", m_Front);
        const auto unpacked = Texture::FromBitmap(Pictures::FromRows({"R"}));
        DrawList list;
        // The list mixes two bundles, a texture made from a bitmap that belongs to no bundle, and
        // a repeat. Only two entries can be of use to the next run.
        for (const Texture* texture : {TextureAt(front, "atlases/d").get(), TextureAt(ui, "atlases/a").get(),
                                       unpacked.get(), TextureAt(ui, "atlases/a").get()})
            list.AddTexture(*texture, {{0, 0}, {1, 1}}, {{0, 0}, {1, 1}}, {});
        Decoded none;
        // The file does not exist yet, so this first run hands over nothing and only remembers.
        ForeseenPictures(m_File, none.Recorder()).Remember(list);
        EXPECT_THAT(none.m_Textures, IsEmpty());
        // Closed again, so that the second half of the test can open them as a new run would.
        Content::Close(ui);
        Content::Close(front);
    }

    Decoded decoded;
    // Made before the bundles open, because their opening is what triggers the hand-over.
    const ForeseenPictures foreseen(m_File, decoded.Recorder());
    const BundleRef ui = Content::Open("shared/ui", m_Ui);
    // Compares addresses, not names: decoding helps only if it reaches the same texture object
    // that a later load returns.
    EXPECT_THAT(decoded.m_Textures, ElementsAre(TextureAt(ui, "atlases/a").get()));
    Content::Close(ui);
    // Opening the bundle a second time must not hand over its texture again, so the names below
    // hold "a" once.
    Content::Open("shared/ui", m_Ui);
    const BundleRef front = Content::Open("shared/front", m_Front);
    // The order follows the opening of the bundles, not the frame, which drew "d" first.
    EXPECT_THAT(decoded.Names(), ElementsAre("a", "d"));
    EXPECT_EQ(decoded.m_Textures.back(), TextureAt(front, "atlases/d").get());
}

// The content may have changed since, the run before may have been cut short while it wrote, or the file is not there.
TEST_F(ForeseenPicturesTest, SkipsWhatAStaleOrDamagedListNames) {
    const auto broken = ArchiveOf({{"atlases/e", AssetKind::kTexture, "", "not a picture"}});
    // Each line is a bundle and a path parted by a tab. In turn: a path that is gone, an asset
    // that is no texture, a bundle that is not opened, a picture that cannot be read, a missing
    // path, a field too many, one sound line, and a line cut off midway.
    for (const std::string& text : {std::string("shared/ui\tatlases/gone\n"
                                                "shared/ui\ttexts/c\n"
                                                "shared/old\tatlases/a\n"
                                                "shared/broken\tatlases/e\n"
                                                "shared/ui\n"
                                                "shared/ui\tatlases/b\textra\n"
                                                "shared/ui\tatlases/b\n"
                                                "shared/ui\tatl"),
                                    std::string()}) {
        SCOPED_TRACE(text);
        // Clears what the round before left. An empty text writes no file, which is the case of a
        // first run.
        std::filesystem::remove(m_File);
        if (!text.empty()) Files::Write(m_File, text);
        Decoded decoded;
        const ForeseenPictures foreseen(m_File, decoded.Recorder());
        const BundleRef damaged = Content::Open("shared/broken", broken);
        const BundleRef ui = Content::Open("shared/ui", m_Ui);
        // A bad line costs only itself: "b" is still handed over although it stands behind six
        // unusable lines.
        EXPECT_THAT(decoded.Names(), text.empty() ? std::vector<std::string>() : std::vector<std::string>{"b"});
        Content::Close(ui);
        Content::Close(damaged);
    }
}

}  // namespace
}  // namespace ebrin
