/*
 * Reduces a picture to a palette and writes it as a PNG. Distinct colours are counted first, then
 * ChooseColors picks the palette and leaves in each used colour the index of its nearest entry.
 * The pixels are finally mapped through those indices, so the list of used colours must keep its
 * order throughout.
 */
#include "pack/art/IndexedPng.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <stdexcept>
#include <unordered_map>

#include <png.h>

namespace ebrin::pack {
namespace {

constexpr std::size_t kIndexedColors = 256;

struct UsedColor {
    Pixel m_Color;
    float m_Count = 0;
    /// To the nearest colour chosen so far, and that one's index.
    float m_Distance = std::numeric_limits<float>::max();
    std::uint8_t m_Index = 0;
};

/// Squared, and as it is seen: the colour of what is nearly clear hardly matters.
float SeenDistance(Pixel a, Pixel b) {
    constexpr float kOpaque = 255;
    // Channels are weighted by alpha: full red against black differs by 255 when both are opaque,
    // but only by 5 at alpha 5.
    const auto gap = [&](std::uint8_t Pixel::*channel) { return (a.*channel * a.a - b.*channel * b.a) / kOpaque; };
    const Vec3 difference(gap(&Pixel::r), gap(&Pixel::g), gap(&Pixel::b));
    return glm::dot(difference, difference) + (a.a - b.a) * (a.a - b.a);
}

/// Begins with clear, and then always adds the colour whose pixels are worst off.
std::vector<Pixel> ChooseColors(std::vector<UsedColor>& used) {
    std::vector<Pixel> chosen;
    for (Pixel next; chosen.size() < kIndexedColors;) {
        const Pixel newest = chosen.emplace_back(next);
        float worst = 0;
        for (UsedColor& color : used) {
            // Only the newest colour has to be compared, since the best of the earlier ones is
            // remembered.
            if (const float distance = SeenDistance(color.m_Color, newest); distance < color.m_Distance) {
                color.m_Distance = distance;
                color.m_Index = static_cast<std::uint8_t>(chosen.size() - 1);
            }
            // Distance times pixel count, so 100 pixels at distance 4 go before a single one at
            // 300.
            if (color.m_Distance * color.m_Count <= worst) continue;
            worst = color.m_Distance * color.m_Count;
            next = color.m_Color;
        }
        // Every used colour now has an exact match, so a picture of clear and up to 255 other
        // colours loses nothing.
        if (worst == 0) break;
    }
    return chosen;
}

}  // namespace

std::vector<std::uint8_t> ToIndexedPng(const Bitmap& picture) {
    std::vector<UsedColor> used;
    std::unordered_map<std::uint32_t, std::uint32_t> placeOfColor;
    std::vector<std::uint32_t> places;
    for (const Pixel pixel : picture.Pixels()) {
        // Clear pixels may hide different colours, which would otherwise count as distinct.
        const Pixel color = pixel.a == 0 ? Pixel() : pixel;
        const auto [place, isNew] = placeOfColor.try_emplace(std::bit_cast<std::uint32_t>(color), used.size());
        if (isNew) used.push_back({color});
        // Records one place for each pixel, in picture order, and counts the pixel for its colour.
        ++used[places.emplace_back(place->second)].m_Count;
    }

    const std::vector<Pixel> colors = ChooseColors(used);
    std::vector<std::uint8_t> indices(places.size());
    std::ranges::transform(places, indices.begin(), [&](std::uint32_t place) { return used[place].m_Index; });

    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(picture.Size().x),
                    .height = static_cast<png_uint_32>(picture.Size().y),
                    .format = PNG_FORMAT_RGBA_COLORMAP,
                    .colormap_entries = static_cast<png_uint_32>(colors.size())};
    // An upper bound to allocate by. The write replaces it with the true length, to which the file
    // is then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::vector<std::uint8_t> file(size);
    if (!png_image_write_to_memory(&image, file.data(), &size, 0, indices.data(), 0, colors.data())) {
        throw std::runtime_error(image.message);
    }
    file.resize(size);
    return file;
}

}  // namespace ebrin::pack
