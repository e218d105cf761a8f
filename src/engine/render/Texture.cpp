/*
 * Keeps a texture's pixels as a bitmap, as a reader of a PNG file or as opacity bytes alone. For
 * the last two the bitmap is a cache: Pixels() fills it, taking the result of DecodeAhead where
 * there is one, and DropDecodedPixels empties it. Paste changes the pixels, gathers the touched
 * rows for TakeChangedRows and takes a new revision. Const methods write these caches without a
 * lock.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <stdexcept>
#include <utility>

#include <SDL_thread.h>

#include "engine/core/Log.h"
#include "engine/core/Wakeup.h"

namespace ebrin {
namespace {

/// Textures are made on any thread.
std::atomic<std::uint64_t> lastRevision;

// Relaxed order is enough, as the number need only be unique and guards no other memory.
std::uint64_t NewRevision() {
    return lastRevision.fetch_add(1, std::memory_order_relaxed) + 1;
}

}  // namespace

Texture::Texture(Vec2i size, TextureFilter filter) : m_Size(size), m_Filter(filter), m_Revision(NewRevision()) {}

AssetRef<Texture> Texture::FromBitmap(Bitmap bitmap, TextureFilter filter) {
    AssetRef<Texture> texture(new Texture(bitmap.Size(), filter));
    texture->m_Bitmap = std::move(bitmap);
    return texture;
}

AssetRef<Texture> Texture::ClearWhite(Vec2i size, TextureFilter filter) {
    AssetRef<Texture> texture(new Texture(size, filter));
    // The new bytes are zero, which is wholly clear. The cast comes first so that the product is
    // not worked out in int.
    texture->m_Opacity.resize(static_cast<std::size_t>(size.x) * size.y);
    return texture;
}

AssetRef<Texture> Texture::FromRgba4444(Vec2i size, std::span<const std::uint8_t> bytes) {
    Bitmap bitmap(size);
    if (bytes.size() != bitmap.Pixels().size() * 2) throw std::length_error("The pixels do not fit the texture's size");
    const auto widen = [](int nibble) { return static_cast<std::uint8_t>((nibble & 0xF) * 0x11); };
    const std::uint8_t* next = bytes.data();
    // The bytes begin with the bottom row, which is the bitmap's last.
    for (int row = size.y - 1; row >= 0; --row) {
        for (int column = 0; column < size.x; ++column, next += 2) {
            // The low byte comes first and holds blue and alpha: bytes 0x4F 0x8C give red 0x88,
            // green 0xCC, blue 0x44 and alpha 0xFF.
            bitmap.At(column, row) = {widen(next[1] >> 4), widen(next[1]), widen(next[0] >> 4), widen(next[0])};
        }
    }
    return FromBitmap(std::move(bitmap));
}

AssetRef<Texture> Texture::FromPng(std::vector<std::uint8_t> bytes, TextureFilter filter) {
    const auto startSize = static_cast<std::ptrdiff_t>(std::min(bytes.size(), Bitmap::kPngSizeBytes));
    // A copy of its own, since the whole vector is moved into the reader in the same call that
    // passes this start.
    const std::vector<std::uint8_t> start(bytes.begin(), bytes.begin() + startSize);
    return FromPngReader(
        start, [png = std::move(bytes)] { return png; }, filter);
}

AssetRef<Texture> Texture::FromPngReader(std::span<const std::uint8_t> start, PngReader read, TextureFilter filter) {
    const std::optional<Vec2i> size = Bitmap::SizeOfPng(start);
    if (!size) throw std::runtime_error("Not a PNG file");
    AssetRef<Texture> texture(new Texture(*size, filter));
    texture->m_ReadPng = std::move(read);
    return texture;
}

// A reader or decoder that throws gives an empty result here, so DecodeAhead's thread still
// reaches set_value with an answer.
std::optional<Bitmap> Texture::Decode(const PngReader& read, Vec2i size) try {
    std::optional<Bitmap> decoded = Bitmap::FromPng(read());
    // The size was read from the start alone, and the device copies that many rows.
    return decoded && decoded->Size() == size ? std::move(decoded) : std::nullopt;
} catch (const std::exception&) {
    return std::nullopt;
}

const Bitmap& Texture::Pixels() const {
    if (m_ReadPng && m_Bitmap.Pixels().empty()) {
        // Taking the result waits for it if need be and leaves m_Ahead invalid, so it is taken
        // just once.
        std::optional<Bitmap> decoded = m_Ahead.valid() ? m_Ahead.get() : Decode(m_ReadPng, m_Size);
        if (!decoded) Log::Error("Texture \"{}\" is damaged", Name());
        // A blank bitmap of the full size also keeps a damaged file from being decoded and logged
        // again at the next call.
        m_Bitmap = decoded ? std::move(*decoded) : Bitmap(m_Size);
    }
    if (!m_Opacity.empty() && m_Bitmap.Pixels().empty()) {
        m_Bitmap = Bitmap(m_Size, {255, 255, 255, 0});
        for (std::size_t next = 0; Pixel & pixel : m_Bitmap.Pixels()) pixel.a = m_Opacity[next++];
    }
    return m_Bitmap;
}

void Texture::DecodeAhead() const {
    if (!m_ReadPng || !m_Bitmap.Pixels().empty() || m_Ahead.valid()) return;
    // The thread shares the promise and has copies of the reader and size, so it touches nothing
    // of the texture itself.
    auto decoded = std::make_shared<std::promise<std::optional<Bitmap>>>();
    m_Ahead = decoded->get_future();
    // The frame loop is woken once the pixels can be taken, and the texture still waits for the thread to end.
    m_Decoding = std::async(std::launch::async, [decoded, read = m_ReadPng, size = m_Size] {
        decoded->set_value(Decode(read, size));
        // SDL keeps an error for each thread, and frees it by itself only for threads of its own.
        SDL_TLSCleanup();
        // Notified after the value is set, so that a woken loop finds the pixels ready.
        Wakeup::Notify();
    });
}

bool Texture::IsDecodingAhead() const {
    return m_Ahead.valid() && m_Ahead.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

void Texture::DropDecodedPixels() const {
    // With neither a file nor opacity bytes to rebuild from, the bitmap is the only copy and
    // stays.
    if (!m_ReadPng && m_Opacity.empty()) return;
    m_Bitmap = Bitmap();
    m_Ahead = {};
    // Letting go of a future from std::async waits for its thread to end, so this blocks while a
    // decode is running.
    m_Decoding = {};
}

void Texture::Paste(const Bitmap& source, Vec2i corner) {
    if (m_Opacity.empty()) {
        // Decoded first, so that the paste lands on the file's picture. Without its reader the
        // bitmap is then the only copy, which DropDecodedPixels leaves alone.
        Pixels();
        m_ReadPng = nullptr;
        m_Bitmap.Paste(source, corner);
    } else {
        PasteOpacity(source, corner);
    }
    // At height 100, 20 rows pasted at -5 touch rows 0 to 15. Joined with an earlier 40 to 50 they
    // become 0 to 50, the gap included.
    Rows rows{std::clamp(corner.y, 0, Height()), std::clamp(corner.y + source.Size().y, 0, Height())};
    if (m_ChangedRows)
        rows = {std::min(rows.m_First, m_ChangedRows->m_First), std::max(rows.m_End, m_ChangedRows->m_End)};
    m_ChangedRows = rows;
    m_Revision = NewRevision();
}

void Texture::PasteOpacity(const Bitmap& source, Vec2i corner) {
    // Only the overlap is walked: with a corner at x -3, column 0 reads the source's column 3.
    const Vec2i from = glm::max(corner, 0);
    const Vec2i to = glm::min(corner + source.Size(), m_Size);
    for (int row = from.y; row < to.y; ++row) {
        for (int column = from.x; column < to.x; ++column)
            m_Opacity[static_cast<std::size_t>(row) * m_Size.x + column] =
                source.At(column - corner.x, row - corner.y).a;
    }
    // Made afresh when next asked for, as the device does only when it copies them.
    m_Bitmap = Bitmap();
}

std::optional<Texture::Rows> Texture::TakeChangedRows() const {
    // Cleared as it is handed over, so the next call tells only of later pastes.
    return std::exchange(m_ChangedRows, std::nullopt);
}

}  // namespace ebrin
