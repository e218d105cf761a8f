/*
 * Packs sprites of plain colour into an atlas and checks which of them end up on the same page.
 * The pages are not looked at directly: TexturesOfSprites reads from each packed sprite the path
 * of its texture, and equal paths mean a shared page.
 */
#include <map>

#include <gmock/gmock.h>

#include "engine/content/PackedSprite.h"
#include "pack/art/Atlas.h"

namespace ebrin {
namespace {

/// Of its own colour, so that no two of them are taken for the same picture.
PackedAsset SolidSprite(const std::string& path, Vec2i size) {
    // The sum wraps at 256, so sizes have to be picked with care. The squares of 100 to 75 give
    // 200 to 150, and 700 by 30 gives 730 - 512 = 218, which no other sprite of its test has.
    const auto shade = static_cast<std::uint8_t>(size.x + size.y);
    return pack::MakeLooseSprite(path, Bitmap(size, {shade, 0, 0, 255}), {});
}

PackedAsset SquareSprite(const std::string& path, int side) {
    return SolidSprite(path, Vec2i(side));
}

// Maps the path of a sprite to the path of its page. The textures in the same list are skipped.
std::map<std::string, std::string> TexturesOfSprites(const std::vector<PackedAsset>& atlas) {
    std::map<std::string, std::string> textures;
    for (const PackedAsset& asset : atlas) {
        if (asset.m_Kind == AssetKind::kSprite)
            textures[asset.m_Path] = PackedSprite::Parse(asset.m_Details).m_TexturePath;
    }
    return textures;
}

TEST(Atlas, KeepsAFoldersPicturesTogetherOnSmallPages) {
    // Ordered by height alone, the two folders would take turns.
    const PackedAsset looseSprites[] = {SquareSprite("x/a", 100), SquareSprite("y/a", 95), SquareSprite("x/b", 90),
                                        SquareSprite("y/b", 85),  SquareSprite("x/c", 80), SquareSprite("y/c", 75)};
    const std::vector<PackedAsset> atlas = pack::BuildAtlas(looseSprites, "atlases/t");
    const auto textures = TexturesOfSprites(atlas);

    // A path missing from the atlas makes at() throw, so a lost sprite fails here too.
    EXPECT_EQ(textures.at("x/a"), textures.at("x/b"));
    EXPECT_EQ(textures.at("x/a"), textures.at("x/c"));
    EXPECT_EQ(textures.at("y/b"), textures.at("y/c"));
    EXPECT_NE(textures.at("x/a"), textures.at("y/c"));
    for (const PackedAsset& asset : atlas) {
        if (asset.m_Kind != AssetKind::kTexture) continue;
        const auto size =
            Bitmap::SizeOfPng({reinterpret_cast<const std::uint8_t*>(asset.m_Bytes.data()), asset.m_Bytes.size()});
        ASSERT_TRUE(size);
        // The size is read from the packed PNG itself, so the limit of 256 holds for the page as
        // it is stored.
        EXPECT_LE(std::max(size->x, size->y), 256) << asset.m_Path;
    }
}

TEST(Atlas, GivesAPictureWiderThanAPageAPageOfItsOwn) {
    // Only the 700 is beyond the 256 of a common page. The sprite of 200 still fits and must not
    // be put with the wide one.
    const PackedAsset looseSprites[] = {SquareSprite("x/a", 20), SolidSprite("x/wide", {700, 30}),
                                        SquareSprite("x/b", 10), SolidSprite("x/narrow", {200, 40})};
    const auto textures = TexturesOfSprites(pack::BuildAtlas(looseSprites, "atlases/t"));

    EXPECT_EQ(textures.at("x/a"), textures.at("x/b"));
    for (const char* other : {"x/a", "x/b", "x/narrow"}) EXPECT_NE(textures.at(other), textures.at("x/wide")) << other;
}

}  // namespace
}  // namespace ebrin
