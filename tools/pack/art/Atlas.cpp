#include "pack/art/Atlas.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <map>
#include <utility>

#include <fmt/core.h>

#include "engine/content/BundleManifest.h"
#include "engine/content/PackedSprite.h"
#include "engine/core/Enum.h"
#include "engine/core/Strings.h"
#include "pack/art/IndexedPng.h"

namespace ebrin::pack {
namespace {

/// Small, so that a place which shows a few pictures of a large set decodes little else: on pages of 512 the village
/// held three times the pixels that it drew from them.
constexpr int kPageSide = 256;
/// Each picture's edge is repeated this far outwards, so that filtering never reaches a neighbour.
constexpr int kBleed = 1;
constexpr char kIndexedGroup[] = "indexed";

/// In columns and rows of a bitmap, without `m_End`.
struct PixelBox {
    Vec2i m_Begin;
    Vec2i m_End;
};

/// One distinct picture. Frames that look the same share it.
struct Cell {
    std::string_view m_Pixels;
    Vec2i m_Size;
    /// That of the first sprite that shows it.
    std::string_view m_Folder;
    std::size_t m_Page = 0;
    Vec2i m_Corner;
};

/// Keeps one clear pixel all round, which a filtered edge fades into.
PixelBox DrawnBox(const Bitmap& picture) {
    const int width = picture.Size().x;
    const int height = picture.Size().y;
    int left = width, right = 0, top = height, bottom = 0;
    for (int y = 0; y < height; ++y) {
        const Pixel* row = &picture.At(0, y);
        int begin = 0, end = width;
        while (begin < end && row[begin].a == 0) ++begin;
        while (begin < end && row[end - 1].a == 0) --end;
        if (begin == end) continue;
        left = std::min(left, begin);
        right = std::max(right, end);
        top = std::min(top, y);
        bottom = y + 1;
    }
    if (bottom == 0) return {{0, 0}, {1, 1}};
    return {glm::max(Vec2i(left, top) - 1, 0), glm::min(Vec2i(right, bottom) + 1, picture.Size())};
}

/// Fills shelves from the top, folder by folder, so that pictures shown together share pages, and the tallest of a
/// folder first. Gives the size of each page.
std::vector<Vec2i> PlaceCells(std::vector<Cell*> cells) {
    std::ranges::stable_sort(cells, [](const Cell* one, const Cell* other) {
        return std::pair(one->m_Folder, other->m_Size.y) < std::pair(other->m_Folder, one->m_Size.y);
    });

    double area = 0;
    for (const Cell* cell : cells) area += (cell->m_Size.x + 2.0 * kBleed) * (cell->m_Size.y + 2.0 * kBleed);
    const int width = std::min(kPageSide, static_cast<int>(std::bit_ceil<unsigned>(CeilToInt(std::sqrt(area)))));

    std::vector<Vec2i> pages(1);
    Vec2i next;
    // A picture wider than a page shares its page with nothing, which would be decoded with it.
    bool isPageWide = false;
    for (Cell* cell : cells) {
        const Vec2i size = cell->m_Size + 2 * kBleed;
        const bool isWide = size.x > kPageSide;
        if (next.x + size.x > width) next = {0, pages.back().y};
        if (next.y > 0 && (isWide || isPageWide || next.y + size.y > kPageSide)) next = pages.emplace_back();
        isPageWide = isWide;
        cell->m_Page = pages.size() - 1;
        cell->m_Corner = next + kBleed;
        pages.back() = glm::max(pages.back(), next + size);
        next.x += size.x;
    }
    return pages;
}

void DrawCell(const Cell& cell, Bitmap& page) {
    const int width = cell.m_Size.x;
    const std::size_t rowBytes = width * sizeof(Pixel);
    for (int y = -kBleed; y < cell.m_Size.y + kBleed; ++y) {
        Pixel* row = &page.At(cell.m_Corner.x, cell.m_Corner.y + y);
        std::memcpy(row, cell.m_Pixels.data() + std::clamp(y, 0, cell.m_Size.y - 1) * rowBytes, rowBytes);
        std::fill_n(row - kBleed, kBleed, row[0]);
        std::fill_n(row + width, kBleed, row[width - 1]);
    }
}

}  // namespace

PackedAsset MakeLooseSprite(std::string path, const Bitmap& picture, const SpriteSettings& settings) {
    if (picture.Pixels().empty()) throw std::runtime_error("the picture has no size");
    const SpriteBorder& border = settings.m_Border;
    const PixelBox box = border == SpriteBorder() ? DrawnBox(picture) : PixelBox{{}, picture.Size()};
    const Vec2i size = box.m_End - box.m_Begin;
    const float scale = settings.m_Scale;

    std::string pixels;
    for (int y = box.m_Begin.y; y < box.m_End.y; ++y) {
        pixels.append(reinterpret_cast<const char*>(&picture.At(box.m_Begin.x, y)), size.x * sizeof(Pixel));
    }

    // In place of a texture it names its group, and ends in a hash that spares the cache from reading the pixels.
    const PackedSprite sprite{
        fmt::format("{}/{}/{}/{}", EnumName(settings.m_Filter), settings.m_Indexed ? kIndexedGroup : "",
                    ReplaceAll(settings.m_Atlas, " ", "-"), BundleHash(pixels)),
        {.m_Region = Rect::FromSize({}, size),
         .m_Pivot = settings.m_Pivot,
         .m_PixelsPerUnit = settings.m_UnitsPerWorldUnit * scale,
         .m_Border = {border.m_Left * scale, border.m_Bottom * scale, border.m_Right * scale, border.m_Top * scale},
         .m_FrameSize = picture.Size(),
         .m_TrimOffset = {box.m_Begin.x, picture.Size().y - box.m_End.y}}};

    return {std::move(path), kLooseSpriteKind, sprite.ToDetails(), std::move(pixels)};
}

std::string_view AtlasGroupOf(const PackedAsset& looseSprite) {
    const std::string_view lastWord = PackedSprite::TexturePathOf(looseSprite.m_Details);
    return lastWord.substr(0, lastWord.rfind('/'));
}

std::vector<PackedAsset> BuildAtlas(std::span<const PackedAsset> looseSprites, const std::string& texturePath) {
    std::map<std::pair<int, std::string_view>, Cell> cellsByLook;
    std::vector<Cell*> cells;
    std::vector<std::pair<SpriteCut, const Cell*>> cuts;
    for (const PackedAsset& loose : looseSprites) {
        const SpriteCut cut = PackedSprite::Parse(loose.m_Details).m_Cut;
        const Vec2i size(RoundToInt(cut.m_Region.m_Max.x), RoundToInt(cut.m_Region.m_Max.y));
        const std::string_view folder = std::string_view(loose.m_Path).substr(0, loose.m_Path.rfind('/') + 1);
        const auto [cell, isNew] = cellsByLook.try_emplace({size.x, loose.m_Bytes}, Cell{loose.m_Bytes, size, folder});
        if (isNew) cells.push_back(&cell->second);
        cuts.emplace_back(cut, &cell->second);
    }

    std::vector<PackedAsset> assets;
    const std::vector<Vec2i> pageSizes = PlaceCells(cells);
    const auto group = Split(AtlasGroupOf(looseSprites.front()), '/');
    const std::string filter(group[0]);
    const bool isIndexed = group[1] == kIndexedGroup;
    for (const Vec2i& pageSize : pageSizes) {
        Bitmap page(pageSize);
        for (const Cell* cell : cells) {
            if (cell->m_Page == assets.size()) DrawCell(*cell, page);
        }
        const std::vector<std::uint8_t> png = isIndexed ? ToIndexedPng(page) : page.ToPng();
        assets.push_back(
            {fmt::format("{}-{}", texturePath, assets.size()), AssetKind::kTexture, filter, {png.begin(), png.end()}});
    }

    for (std::size_t i = 0; i < cuts.size(); ++i) {
        auto [cut, cell] = cuts[i];
        const int bottom = pageSizes[cell->m_Page].y - cell->m_Corner.y - cell->m_Size.y;
        cut.m_Region = Rect::FromSize({cell->m_Corner.x, bottom}, cell->m_Size);
        const PackedSprite sprite{assets[cell->m_Page].m_Path, cut};
        assets.push_back({looseSprites[i].m_Path, AssetKind::kSprite, sprite.ToDetails()});
    }
    return assets;
}

}  // namespace ebrin::pack
