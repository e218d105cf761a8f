/*
 * Stores pictures as tightly packed RGBA rows and converts them from and to PNG with SDL_image.
 * FromPng lets SizeOfPng check the header first, so that a wrong format or an excessive size is
 * refused before anything is decoded. ToPng encodes into a vector through a small SDL stream that
 * lives on the stack.
 */
#include "engine/render/Bitmap.h"

#include <cmath>
#include <cstring>
#include <stdexcept>

#include <SDL_image.h>

#include "engine/render/backend/SdlPointer.h"

namespace ebrin {
namespace {

bool IsBitmapSize(Vec2i size) {
    return std::min(size.x, size.y) >= 0 && std::max(size.x, size.y) <= Bitmap::kMaxSide;
}

/// SDL_image loads its codec on first use, which is not safe from two threads at once.
void LoadPngCodec() {
    // A local static is initialised once, and a second thread waits until that is done. Both
    // FromPng and ToPng pass here before they use the codec.
    [[maybe_unused]] static const int loaded = IMG_Init(IMG_INIT_PNG);
}

std::size_t AppendToVector(SDL_RWops* stream, const void* data, std::size_t size, std::size_t count) {
    auto& bytes = *static_cast<std::vector<std::uint8_t>*>(stream->hidden.unknown.data1);
    const auto* first = static_cast<const std::uint8_t*>(data);
    bytes.insert(bytes.end(), first, first + size * count);
    // SDL counts objects here, not bytes; a smaller number would mean a failed write.
    return count;
}

}  // namespace

Pixel Pixel::From(Color color) {
    // Clamping first keeps the result within a byte. Halves round up: 0.5 becomes 127.5 and is
    // stored as 128.
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(std::lround(Clamp01(channel) * 255)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Bitmap::Bitmap(Vec2i size, Pixel fill) : m_Size(size) {
    // Checked before the product below, where a negative side would turn into a huge count. Zero
    // is allowed and gives an empty bitmap.
    if (!IsBitmapSize(size)) throw std::length_error("A bitmap's size is out of range");
    m_Pixels.assign(static_cast<std::size_t>(size.x) * size.y, fill);
}

std::optional<Vec2i> Bitmap::SizeOfPng(std::span<const std::uint8_t> bytes) {
    // The length is given because the text contains NULs, at which it would otherwise end. These
    // 16 bytes and two sides of 4 make the 24 of kPngSizeBytes.
    constexpr std::string_view kOpening{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
    std::uint32_t sides[2];
    static_assert(kOpening.size() + sizeof(sides) == kPngSizeBytes);
    if (bytes.size() < kPngSizeBytes) return std::nullopt;
    if (std::memcmp(bytes.data(), kOpening.data(), kOpening.size()) != 0) return std::nullopt;
    std::memcpy(sides, bytes.data() + kOpening.size(), sizeof(sides));
    // PNG stores its numbers with the high byte first. A side of 2^31 or more turns negative here
    // and is refused by the range check.
    const Vec2i size(SDL_SwapBE32(sides[0]), SDL_SwapBE32(sides[1]));
    return IsBitmapSize(size) ? std::optional(size) : std::nullopt;
}

std::optional<Bitmap> Bitmap::FromPng(std::span<const std::uint8_t> bytes) {
    if (!SizeOfPng(bytes)) return std::nullopt;
    LoadPngCodec();
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // SDL_TRUE hands the stream over to the loader, which closes it even on failure.
    SdlPointer<SDL_Surface> surface(IMG_LoadTyped_RW(stream, SDL_TRUE, "PNG"));
    // Most files load as these very pixels already, and a picture's copy costs as much as a tenth of its decoding.
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface) return std::nullopt;
    Bitmap bitmap({surface->w, surface->h});
    // The surface has its own pitch, while the bitmap's rows lie back to back, so the rows are
    // copied with both pitches given.
    SDL_ConvertPixels(surface->w, surface->h, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.m_Pixels.data(), surface->w * static_cast<int>(sizeof(Pixel)));
    return bitmap;
}

std::vector<std::uint8_t> Bitmap::ToPng() const {
    LoadPngCodec();
    // The surface borrows the pixels instead of copying them. Saving only reads them, which is
    // what permits the const_cast.
    const SdlPointer<SDL_Surface> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(m_Pixels.data()), m_Size.x, m_Size.y, 32,
                                           m_Size.x * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32));
    std::vector<std::uint8_t> bytes;
    SDL_RWops stream{};
    stream.write = AppendToVector;
    stream.hidden.unknown.data1 = &bytes;
    // SDL_FALSE keeps the encoder from closing the stream, which is a local variable without a
    // close function. An empty bitmap throws too, since a PNG cannot have a side of zero.
    if (m_Pixels.empty() || !surface || IMG_SavePNG_RW(surface.get(), &stream, SDL_FALSE) != 0) {
        throw std::runtime_error("Cannot encode the bitmap as PNG");
    }
    return bytes;
}

void Bitmap::Paste(const Bitmap& source, Vec2i corner) {
    // The overlap, in this bitmap's pixels. A source 4 wide pasted at column -1 covers columns 0
    // to 2 and is read from its column 1.
    const Vec2i from = glm::max(corner, 0);
    const Vec2i to = glm::min(corner + source.m_Size, m_Size);
    // Without this a row could be addressed outside either picture; the loop itself handles an
    // overlap without rows.
    if (from.x >= to.x) return;
    for (int row = from.y; row < to.y; ++row) {
        std::copy_n(&source.At(from.x - corner.x, row - corner.y), to.x - from.x, &At(from.x, row));
    }
}

}  // namespace ebrin
