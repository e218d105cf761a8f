#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace ebrin {

/// A colour as it is stored: straight alpha, one byte a channel.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    /// Clamps each channel.
    static Pixel From(Color color);

    bool operator==(const Pixel&) const = default;
};

/// A picture in memory. As in an image file, and unlike everything else in the engine, its first row is the top one.
class Bitmap {
public:
    static constexpr int kMaxSide = 16384;

    Bitmap() = default;

    /// Throws when a side is negative or above kMaxSide.
    explicit Bitmap(Vec2i size, Pixel fill = {});

    /// Nothing when the bytes are no PNG file.
    static std::optional<Bitmap> FromPng(std::span<const std::uint8_t> bytes);
    std::vector<std::uint8_t> ToPng() const;

    /// Reads the size without decoding the picture, from the first kPngSizeBytes.
    static constexpr std::size_t kPngSizeBytes = 24;
    static std::optional<Vec2i> SizeOfPng(std::span<const std::uint8_t> bytes);

    Vec2i Size() const { return m_Size; }
    std::span<Pixel> Pixels() { return m_Pixels; }
    std::span<const Pixel> Pixels() const { return m_Pixels; }
    Pixel& At(int column, int row) { return m_Pixels[row * m_Size.x + column]; }
    const Pixel& At(int column, int row) const { return m_Pixels[row * m_Size.x + column]; }

    /// Replaces the pixels under `source`, whose top left corner goes to `corner`. What sticks out is dropped.
    void Paste(const Bitmap& source, Vec2i corner);

private:
    Vec2i m_Size;
    std::vector<Pixel> m_Pixels;
};

}  // namespace ebrin
