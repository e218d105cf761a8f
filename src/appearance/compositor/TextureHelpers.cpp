/*
 * Repacks pixels between 8-bit channels, RGBA4444 and raw bytes. ConvertChannels reads bytes into
 * colours and BytesOfArray copies values out as bytes; the public functions that deal in bytes
 * mostly just choose the types for these two.
 */
#include "appearance/compositor/TextureHelpers.h"

#include <algorithm>
#include <bit>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace ebrin::Utils {
namespace {

template <class T>
std::optional<std::vector<std::uint8_t>> BytesOfArray(std::span<const T> values) {
    // The copy takes values as they lie in memory, and the stored format is low byte first: 0xF00F
    // has to give 0x0F, then 0xF0.
    static_assert(std::endian::native == std::endian::little);
    if (values.empty()) return std::nullopt;
    const auto* first = reinterpret_cast<const std::uint8_t*>(values.data());
    return std::vector(first, first + values.size_bytes());
}

/// Makes a T of the four channels of each whole colour.
template <class T, class Convert>
std::vector<T> ConvertChannels(std::span<const std::uint8_t> bytes, Convert convert) {
    // The division rounds down: at four bytes to a colour, ten bytes give two values, and the loop
    // never reaches the last two bytes.
    std::vector<T> converted(bytes.size() / sizeof(Pixel));
    for (T& value : converted) {
        value = convert(bytes[0], bytes[1], bytes[2], bytes[3]);
        bytes = bytes.subspan(sizeof(Pixel));
    }
    return converted;
}

}  // namespace

std::vector<std::uint16_t> ConvertRGAB888ArraytoRGBA4444Array(std::span<const std::uint32_t> colors) {
    Log::Info("Begin Convert 8888 to 4444");
    std::vector<std::uint16_t> converted(colors.size());
    // 0x12345678 becomes 0x1357. The lambda is needed because a bare overloaded name can't be
    // passed to transform.
    std::ranges::transform(colors, converted.begin(),
                           [](std::uint32_t color) { return ConvertRGBA8888toRGBA4444(color); });
    Log::Info("Done Convert 8888 to 4444");
    return converted;
}

std::vector<std::uint16_t> ConvertByteArraytoRGBA4444Array(std::span<const std::uint8_t> bytes) {
    Log::Info("Begin Convert To RGBA4444Array");
    auto converted =
        ConvertChannels<std::uint16_t>(bytes, [](auto... channels) { return ConvertRGBA8888toRGBA4444(channels...); });
    Log::Info("END Convert To RGBA4444Array");
    return converted;
}

std::vector<Pixel> ByteArrayToColor32Array(std::span<const std::uint8_t> bytes) {
    return ConvertChannels<Pixel>(bytes, [](auto... channels) { return Pixel{channels...}; });
}

std::optional<std::vector<std::uint8_t>> Color32ArrayToByteArray(std::span<const Pixel> colors) {
    return BytesOfArray(colors);
}

std::optional<std::vector<std::uint8_t>> UInt16ArrayToByteArray(std::span<const std::uint16_t> values) {
    return BytesOfArray(values);
}

// Takes the same path on every platform. The bytes are handed on unchanged, so they must already
// be RGBA4444.
AssetRef<Texture> CreateTextureDependingOfPlatform(int width, int height, std::span<const std::uint8_t> pixels) {
    return Texture::FromRgba4444({width, height}, pixels);
}

}  // namespace ebrin::Utils
