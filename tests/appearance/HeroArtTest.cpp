/*
 * Checks on the packed content that each race has a skin and that body, sword and incantation
 * sprites cover the frames they are needed for. The test files the sprites of a skin into tables
 * by frame name and looks up each name that the animations use. ContactSheet can paint the same
 * tables over one another into a single picture, for a check by eye.
 */
#include <cstdlib>

#include <fmt/core.h>

#include "appearance/sprites/SubAnimation.h"
#include "engine/platform/Files.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "foundation/catalogues/ClientScriptableIncantation.h"
#include "foundation/look/ClientSpriteSkin.h"
#include "foundation/look/ClientSpriteWeapon.h"
#include "foundation/records/Look.h"
#include "tests/support/PackedContent.h"
#include "tests/support/WorldTest.h"

namespace ebrin {
namespace {

/// Every frame of a hero: a row for each stem, and the frames of each facing side by side.
class ContactSheet {
public:
    /// `height` is how far above the feet the pivots of these sprites go, in world units.
    void Draw(const SpriteTable& sprites, float height) {
        for (int row = 0; const auto& [stem, clips] : Utils::m_AnimationNamingForDirection) {
            // The column runs on across the facings and starts again only with the next row.
            for (int column = 0; const auto& [facing, clip] : clips) {
                for (const std::string& name : Utils::m_AnimationNamingDico.at(clip)) {
                    // The feet stand in the middle of a cell and 85% down it: at (62, 146.2) in
                    // the first. A frame that is not found leaves its cell as it was.
                    const Vec2 feet = Vec2(kCell) * Vec2(column++ + 0.5f, row + 0.85f);
                    if (const auto sprite = FindSprite(sprites, name))
                        Draw(*sprite, feet - Vec2(0, height * kPixelsPerUnit));
                }
            }
            ++row;
        }
    }

    std::string ToPng() const {
        const std::vector<std::uint8_t> png = m_Picture.ToPng();
        return {png.begin(), png.end()};
    }

private:
    static constexpr float kPixelsPerUnit = 96;
    static constexpr Vec2i kCell{124, 172};

    void Draw(const Sprite& sprite, Vec2 pivot) {
        const SpriteCut& cut = sprite.Cut();
        const Bitmap& texture = sprite.GetTexture()->Pixels();
        // A sprite with 48 pixels per unit is drawn at twice its size, as the sheet has 96.
        const float zoom = kPixelsPerUnit / cut.m_PixelsPerUnit;
        // Where the trimmed region begins as seen from the pivot, with y pointing up; the loop
        // below negates it for a picture whose rows go down.
        const Vec2 corner = (cut.m_TrimOffset - cut.m_Pivot * cut.m_FrameSize) * zoom;
        const Vec2i size(cut.m_Region.Size() * zoom);
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                const Vec2i from(cut.m_Region.m_Min + Vec2(x, y) / zoom);
                // Pixels that fall outside the picture are moved to its edge, which keeps the
                // write below within bounds.
                const Vec2i to =
                    glm::clamp(Vec2i(pivot + Vec2(corner.x + x, -corner.y - y)), Vec2i(), m_Picture.Size() - 1);
                // The cut counts rows from the bottom and the bitmap from the top, hence the flip.
                const Pixel over = texture.At(from.x, texture.Size().y - 1 - from.y);
                Pixel& under = m_Picture.At(to.x, to.y);
                // Blends by the sprite's alpha: 200 over 100 at alpha 128 gives 100 + 100 * 128 /
                // 255 = 150. The picture's own alpha is left at 255.
                for (const auto channel : {&Pixel::r, &Pixel::g, &Pixel::b})
                    under.*channel += (over.*channel - under.*channel) * over.a / 255;
            }
        }
    }

    Bitmap m_Picture{kCell * Vec2i(kFacings.size() * kFramesPerClip, kAnimationLines), {134, 192, 92, 255}};
};

using HeroArtTest = WorldTest;

// With EBRIN_CONTACT_SHEETS set to a folder, it also draws each skin there, to be looked at.
TEST_F(HeroArtTest, EveryRaceHasASkinAndEverySkinHasEveryFrame) {
    constexpr float kHipHeight = 0.25f;
    PackedContent content;
    content.LoadCatalogues();
    for (int race = 0; race < ToUnderlying(eRace::MAX); ++race)
        EXPECT_TRUE(ClientSpriteSkin::HasClientSpriteSkin(race));

    for (const auto& [id, skin] : ClientSpriteSkin::m_ClientSpriteSkins) {
        SpriteTable top, bottom, sword, magic;
        for (const Direction facing : kFacings) {
            FileSprites(top, skin->TopBody(facing), facing);
            FileSprites(bottom, skin->BottomBody(facing), facing);
        }
        // Skins take turns with weapons 1 to 4, so skin 5 gets weapon 2. The incantations below
        // are shared out the same way.
        FileSprites(sword, ClientSpriteWeapon::m_ClientSpriteWeapons.at(1 + id % 4)->m_Sprites, Direction::Down);
        FileSprites(magic, ClientScriptableIncantation::GetSpritesOfIncantationId(1 + id % 4), Direction::None);

        for (const auto& [clip, frames] : Utils::m_AnimationNamingDico) {
            for (const std::string& frame : frames) {
                ASSERT_TRUE(top.contains(frame) && bottom.contains(frame)) << skin->Name() << ' ' << frame;
                // A sword frame is required only for clips with "Sword" in their name, and a magic
                // frame only for those that begin with "Incantation".
                ASSERT_TRUE(sword.contains(frame) || clip.find("Sword") == std::string::npos) << frame;
                ASSERT_TRUE(magic.contains(frame) || !clip.starts_with("Incantation")) << frame;
            }
        }

        if (const char* folder = std::getenv("EBRIN_CONTACT_SHEETS")) {
            ContactSheet sheet;
            // Later tables cover earlier ones, so the legs go first and the magic last.
            sheet.Draw(bottom, 0);
            sheet.Draw(top, kHipHeight);
            sheet.Draw(sword, kHipHeight);
            sheet.Draw(magic, 0);
            Files::Write(fmt::format("{}/{}.png", folder, skin->Name()), sheet.ToPng());
        }
    }
}

}  // namespace
}  // namespace ebrin
