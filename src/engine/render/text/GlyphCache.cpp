/*
 * Draws a letter once onto a shared texture page and answers later requests from a map. On a miss
 * the oversampled shape is brought down to pixels, grown if an outline is asked for, and pasted
 * where Reserve finds room. Glyphs point to the pages without owning them, so dropping the pages
 * voids them and raises the generation that callers compare. The state is global and has no lock.
 */
#include "engine/render/text/GlyphCache.h"

#include <map>
#include <utility>

#include "engine/core/ProcessState.h"
#include "engine/render/Texture.h"
#include "engine/render/text/Typeface.h"

namespace ebrin {
namespace {

/// A window's few sizes of text fill a page or two; a page is kept on the device, and here as its opacity alone.
constexpr int kPageSide = 512;
constexpr std::size_t kMostPages = 16;
constexpr int kGlyphGap = 1;
constexpr float kItalicSlant = 0.2f;
constexpr int kSteps = Typeface::kOversampling;

/// White even where it is clear, or a stretched letter would get a dark fringe.
constexpr Pixel kBlankPixel{255, 255, 255, 0};

struct Pages {
    std::map<std::pair<std::uint32_t, GlyphKey>, Glyph> m_Glyphs;
    std::vector<AssetRef<Texture>> m_Textures;
    /// The last page fills shelf by shelf, from the top.
    Vec2i m_Free;
    int m_ShelfHeight = 0;
} pages;

// Kept outside Pages, so that emptying those does not set it back.
std::uint32_t pagesGeneration = 1;

void DropPages() {
    pages = {};
    ++pagesGeneration;
}

ON_PROCESS_RESET(DropPages());

/// Brings an oversampled letter down to pixels, shifted, thickened and slanted as the key asks.
Coverage Resolve(const Coverage& fine, const GlyphKey& key) {
    const int smear = key.m_Bold ? RoundToInt(GlyphCache::kBoldWidening * key.m_PixelSize * kSteps) : 0;
    const auto startOf = [&](int row) {
        // Rows above the baseline lean right and those below it left: five rows up make one whole
        // pixel.
        const int slant = key.m_Italic ? RoundToInt(kItalicSlant * kSteps * (fine.m_Corner.y - row)) : 0;
        return fine.m_Corner.x + key.m_Phase + slant;
    };
    // The lowest row starts furthest left, and the top row ends furthest right. The 1.0 makes this
    // a real division; a whole one would round toward zero and cut off what lies left of the pen.
    const int left = FloorToInt(1.0 * startOf(fine.m_Size.y) / kSteps);
    const int right = CeilToInt(1.0 * (startOf(0) + fine.m_Size.x + smear) / kSteps);

    Coverage coarse{{right - left, fine.m_Size.y}, {left, fine.m_Corner.y}};
    for (int row = 0; row < fine.m_Size.y; ++row) {
        const int start = startOf(row);
        for (int pixel = left; pixel < right; ++pixel) {
            int sum = 0;
            for (int column = pixel * kSteps - start, end = column + kSteps; column < end; ++column) {
                // The greatest of three copies thickens the letter to the right; the middle one
                // helps to close the gap where a stroke is thinner than the smear.
                sum += std::max({fine.At(column, row), fine.At(column - smear / 2, row), fine.At(column - smear, row)});
            }
            coarse.m_Values.push_back(static_cast<std::uint8_t>(sum / kSteps));
        }
    }
    return coarse;
}

/// Stamps a soft-edged disc at every covered pixel.
Coverage Grow(const Coverage& shape, float radius) {
    const int reach = CeilToInt(radius);
    Coverage grown{shape.m_Size + 2 * reach, shape.m_Corner + Vec2i(-reach, reach)};
    grown.m_Values.resize(static_cast<std::size_t>(grown.m_Size.x) * grown.m_Size.y);
    for (int down = 0; down <= 2 * reach; ++down) {
        for (int across = 0; across <= 2 * reach; ++across) {
            // Full out to the radius, then fading to nothing within one pixel: at radius 1.5, a
            // pixel 2 away gets half.
            const int weight =
                RoundToInt(255 * Clamp01(static_cast<float>(radius + 1 - std::hypot(down - reach, across - reach))));
            for (int row = 0; weight > 0 && row < shape.m_Size.y; ++row) {
                const std::uint8_t* from = &shape.m_Values[static_cast<std::size_t>(row) * shape.m_Size.x];
                std::uint8_t* to = &grown.m_Values[(row + down) * grown.m_Size.x + across];
                for (int column = 0, width = shape.m_Size.x; column < width; ++column) {
                    const int value = from[column] * weight / 255;
                    // The greatest and not the sum, or overlapping discs would harden the soft
                    // edge.
                    if (value > to[column]) to[column] = static_cast<std::uint8_t>(value);
                }
            }
        }
    }
    return grown;
}

Vec2i Reserve(Vec2i size) {
    if (pages.m_Free.x + size.x > kPageSide) {
        pages.m_Free = {0, pages.m_Free.y + std::exchange(pages.m_ShelfHeight, 0)};
    }
    // Tested after the move to a new shelf, since that move may be what runs off the page. No page
    // would hold a size beyond kPageSide, so MakeGlyph turns those away first.
    if (pages.m_Textures.empty() || pages.m_Free.y + size.y > kPageSide) {
        pages.m_Textures.push_back(Texture::ClearWhite(Vec2i(kPageSide), TextureFilter::Linear));
        pages.m_Free = {};
        pages.m_ShelfHeight = 0;
    }
    const Vec2i corner = pages.m_Free;
    pages.m_Free.x += size.x + kGlyphGap;
    pages.m_ShelfHeight = std::max(pages.m_ShelfHeight, size.y + kGlyphGap);
    return corner;
}

Glyph MakeGlyph(Typeface& typeface, const GlyphKey& key) {
    Coverage shape = typeface.Rasterise(key.m_Code, key.m_PixelSize);
    if (shape.m_Values.empty()) return {};
    shape = Resolve(shape, key);
    if (key.m_Growth > 0) shape = Grow(shape, static_cast<float>(key.m_Growth) / kSteps);
    const Vec2i size = shape.m_Size;
    if (std::max(size.x, size.y) > kPageSide) return {};

    Bitmap bitmap(size, kBlankPixel);
    for (std::size_t next = 0; Pixel & pixel : bitmap.Pixels()) pixel.a = shape.m_Values[next++];
    const Vec2i corner = Reserve(size);
    Texture& page = *pages.m_Textures.back();
    page.Paste(bitmap, corner);
    // The source rectangle counts up from the page's bottom: a letter 20 high pasted at 31 has its
    // lower edge at 512 - 31 - 20 = 461.
    return {&page, Rect::FromSize({corner.x, kPageSide - corner.y - size.y}, size), shape.m_Corner - Vec2i(0, size.y)};
}

}  // namespace

const Glyph& GlyphCache::Find(Typeface& typeface, const GlyphKey& key) {
    // Entries of a map do not move, so the reference lasts until the pages are dropped. Blanks are
    // stored too, and so are not rasterised again.
    const auto [entry, isNew] = pages.m_Glyphs.try_emplace({typeface.Id(), key});
    if (isNew) entry->second = MakeGlyph(typeface, key);
    return entry->second;
}

std::uint32_t GlyphCache::Generation() {
    return pagesGeneration;
}

void GlyphCache::Trim() {
    if (pages.m_Textures.size() > kMostPages) DropPages();
}

}  // namespace ebrin
