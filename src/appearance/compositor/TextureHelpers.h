#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/render/Bitmap.h"

namespace ebrin {

class Texture;

/// Composed sprites are RGBA4444: the top four bits of each channel, red the highest, stored little-endian.
namespace Utils {

constexpr std::uint16_t ConvertRGBA8888toRGBA4444(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    return static_cast<std::uint16_t>((r & 0xF0) << 8 | (g & 0xF0) << 4 | (b & 0xF0) | a >> 4);
}

/// Red is the top byte.
constexpr std::uint16_t ConvertRGBA8888toRGBA4444(std::uint32_t color) {
    return ConvertRGBA8888toRGBA4444(color >> 24, color >> 16, color >> 8, color);
}

std::vector<std::uint16_t> ConvertRGAB888ArraytoRGBA4444Array(std::span<const std::uint32_t> colors);

/// These two ignore bytes that make no whole colour.
std::vector<std::uint16_t> ConvertByteArraytoRGBA4444Array(std::span<const std::uint8_t> bytes);
std::vector<Pixel> ByteArrayToColor32Array(std::span<const std::uint8_t> bytes);

/// These two give nothing for an empty array.
std::optional<std::vector<std::uint8_t>> Color32ArrayToByteArray(std::span<const Pixel> colors);
std::optional<std::vector<std::uint8_t>> UInt16ArrayToByteArray(std::span<const std::uint16_t> values);

/// A point-filtered texture of those RGBA4444 pixels. The engine clamps every texture and uploads it when first drawn.
AssetRef<Texture> CreateTextureDependingOfPlatform(int width, int height, std::span<const std::uint8_t> pixels);

}  // namespace Utils
}  // namespace ebrin
