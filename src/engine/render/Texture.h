#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/render/Bitmap.h"

namespace ebrin {

enum class TextureFilter { Nearest, Linear };

/// Pixels to draw from. They reach the graphics device when first drawn, so a texture can be made on any thread and
/// without a device. Places in a texture are in pixels from its bottom left corner.
class Texture : public Asset, public std::enable_shared_from_this<Texture> {
public:
    static AssetRef<Texture> FromBitmap(Bitmap bitmap, TextureFilter filter = TextureFilter::Nearest);

    /// White and wholly clear, and kept as its opacity alone, a quarter of its pixels, which are made when they are
    /// asked for and may be dropped again: of what is pasted over it, only the alpha is kept.
    static AssetRef<Texture> ClearWhite(Vec2i size, TextureFilter filter = TextureFilter::Nearest);

    /// Two bytes a pixel, little-endian, red in the top four bits, the bottom row first. A side may be 0.
    /// Throws when the bytes do not fill that size exactly.
    static AssetRef<Texture> FromRgba4444(Vec2i size, std::span<const std::uint8_t> bytes);

    /// Decoded on first use. Throws when the bytes do not begin as a PNG file does.
    static AssetRef<Texture> FromPng(std::vector<std::uint8_t> bytes, TextureFilter filter = TextureFilter::Nearest);

    /// Gives a whole PNG file, or throws when it cannot.
    using PngReader = std::function<std::vector<std::uint8_t>()>;

    /// The same, but the file is read only when its pixels are wanted, and not kept: `start` is its first bytes.
    static AssetRef<Texture> FromPngReader(std::span<const std::uint8_t> start, PngReader read,
                                           TextureFilter filter = TextureFilter::Nearest);

    Vec2i Size() const { return m_Size; }
    int Width() const { return m_Size.x; }
    int Height() const { return m_Size.y; }
    TextureFilter Filter() const { return m_Filter; }

    /// A file that proves damaged is logged and reads as transparent. The first call decodes: make it before sharing
    /// the texture between threads.
    const Bitmap& Pixels() const;

    /// Starts decoding on a thread of its own, where there is a file to decode and it has not been, so that the
    /// first Pixels() need not wait for all of it. Main thread only, as is Pixels() while it runs.
    void DecodeAhead() const;

    /// Whether DecodeAhead's thread is still at work.
    bool IsDecodingAhead() const;

    /// For the device, once it has its copy or the texture went long undrawn: frees the pixels that can be decoded
    /// or made again, those decoded ahead among them.
    void DropDecodedPixels() const;

    /// As Bitmap::Paste.
    void Paste(const Bitmap& source, Vec2i corner);

    /// The rows of Pixels() from `m_First` up to `m_End`.
    struct Rows {
        int m_First = 0;
        int m_End = 0;
    };

    /// For the device: what was pasted over since it last asked.
    std::optional<Rows> TakeChangedRows() const;

    /// Changes whenever the pixels do. No two textures share one, so that a texture made where a destroyed one was
    /// is told apart from it.
    std::uint64_t Revision() const { return m_Revision; }

private:
    Texture(Vec2i size, TextureFilter filter);

    static std::optional<Bitmap> Decode(const PngReader& read, Vec2i size);

    void PasteOpacity(const Bitmap& source, Vec2i corner);

    Vec2i m_Size;
    TextureFilter m_Filter;
    std::uint64_t m_Revision;
    /// Empty for pixels that cannot be decoded again.
    PngReader m_ReadPng;
    mutable Bitmap m_Bitmap;
    /// A byte a pixel, in the order of the bitmap's, for a ClearWhite texture; empty for any other.
    std::vector<std::uint8_t> m_Opacity;
    mutable std::future<std::optional<Bitmap>> m_Ahead;
    /// Of DecodeAhead's thread.
    mutable std::future<void> m_Decoding;
    mutable std::optional<Rows> m_ChangedRows;
};

}  // namespace ebrin
