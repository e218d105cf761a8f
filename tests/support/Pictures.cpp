/*
 * Turns rows of letters into bitmaps and back through one table of inks, so that tests can write
 * and compare pictures as text. Sprites are built from the same rows.
 */
#include "tests/support/Pictures.h"

#include "engine/platform/Files.h"

namespace ebrin::Pictures {
namespace {

constexpr std::pair<char, Pixel> kInks[] = {
    {'R', {255, 0, 0, 255}}, {'G', {0, 255, 0, 255}}, {'B', {0, 0, 255, 255}}, {'W', {255, 255, 255, 255}}, {'.', {}}};

/// Blending may lose the last bits.
bool LooksLike(Pixel a, Pixel b) {
    // Alpha is left out, so clear and opaque black both match '.'. The pixel (250, 5, 4) is 5 + 5
    // + 4 = 14 away from red and still counts as 'R'.
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 16;
}

}  // namespace

Bitmap FromRows(const Rows& rows) {
    // The first row sets the width: there must be one, and no later row may be shorter.
    Bitmap bitmap({rows.front().size(), rows.size()});
    for (int row = 0; row < bitmap.Size().y; ++row) {
        for (int column = 0; column < bitmap.Size().x; ++column) {
            for (const auto& [letter, ink] : kInks) {
                if (rows[row][column] == letter) bitmap.At(column, row) = ink;
            }
        }
    }
    return bitmap;
}

Rows ToRows(const Bitmap& bitmap) {
    // A '?' stays where no ink is near enough. The inks lie at least 255 apart, so no pixel can
    // match two.
    Rows rows(bitmap.Size().y, std::string(bitmap.Size().x, '?'));
    for (int row = 0; row < bitmap.Size().y; ++row) {
        for (int column = 0; column < bitmap.Size().x; ++column) {
            for (const auto& [letter, ink] : kInks) {
                if (LooksLike(bitmap.At(column, row), ink)) rows[row][column] = letter;
            }
        }
    }
    return rows;
}

AssetRef<Sprite> SpriteOf(const Rows& rows, SpriteBorder border) {
    const AssetRef<Texture> texture = Texture::FromBitmap(FromRows(rows));
    return Sprite::Create(texture, {{{}, texture->Size()}, {}, 1, border});
}

AssetRef<Font> SystemFont() {
    const std::string bytes = Files::Read("/usr/share/fonts/opentype/inter/Inter-Medium.otf").value();
    return Font::FromBytes({bytes.begin(), bytes.end()});
}

}  // namespace ebrin::Pictures
