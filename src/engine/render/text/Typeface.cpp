#include "engine/render/text/Typeface.h"

#include <stdexcept>
#include <utility>

#include <SDL_ttf.h>
#include <fmt/core.h>
#include <utf8cpp/utf8.h>

#include "engine/render/backend/SdlPointer.h"

namespace ebrin {
namespace {

/// So large that rounding to its pixels loses nothing.
constexpr int kMeasuringSize = 1024;
constexpr int kPointsPerInch = 72;

/// Beyond this a pair has become a ligature, which letters drawn one by one cannot show.
constexpr float kStrongestKerning = 0.15f;

/// Pairs of other scripts are too many to remember.
constexpr char32_t kLastKernedCode = 0x17F;
/// In no font, so that nothing kerns against it, as letters do against a blank.
constexpr char32_t kFrame = 0x10FFFD;

using FontPointer = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

FontPointer OpenFont(const std::vector<std::uint8_t>& bytes) {
    [[maybe_unused]] static const int started = TTF_Init();
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    FontPointer font(TTF_OpenFontDPIRW(stream, SDL_TRUE, kMeasuringSize, kPointsPerInch, kPointsPerInch),
                     TTF_CloseFont);
    if (!font) throw std::runtime_error(fmt::format("Cannot read the font: {}", TTF_GetError()));
    // Snaps heights to pixels and leaves widths alone, so text is crisp and as long as its layout says.
    TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
    return font;
}

/// The covered part of a white ARGB surface whose top left corner is at `corner`.
Coverage CropCoverage(const SDL_Surface& surface, Vec2i corner) {
    const auto alphaAt = [&](int column, int row) {
        const auto* pixels = static_cast<const std::uint32_t*>(surface.pixels);
        return static_cast<std::uint8_t>(pixels[row * surface.pitch / 4 + column] >> 24);
    };
    int left = surface.w, top = surface.h, right = 0, bottom = 0;
    for (int row = 0; row < surface.h; ++row) {
        for (int column = 0; column < surface.w; ++column) {
            if (alphaAt(column, row) == 0) continue;
            left = std::min(left, column);
            right = std::max(right, column + 1);
            top = std::min(top, row);
            bottom = row + 1;
        }
    }
    if (left >= right) return {};
    Coverage coverage{{right - left, bottom - top}, corner + Vec2i(left, -top)};
    for (int row = top; row < bottom; ++row) {
        for (int column = left; column < right; ++column) coverage.m_Values.push_back(alphaAt(column, row));
    }
    return coverage;
}

}  // namespace

/// One face, set to whichever size was asked last: a second one would hold the file's tables and the shaper's twice.
struct Typeface::Faces {
    FontPointer m_Font;
    /// 0 while measuring; otherwise the pixel size that letters are drawn at.
    int m_DrawingSize = 0;

    TTF_Font* Measuring() { return SetTo(0); }
    TTF_Font* Drawing(int pixelSize) { return SetTo(pixelSize); }

private:
    TTF_Font* SetTo(int drawingSize) {
        if (std::exchange(m_DrawingSize, drawingSize) != drawingSize) {
            if (drawingSize == 0) {
                TTF_SetFontSizeDPI(m_Font.get(), kMeasuringSize, kPointsPerInch, kPointsPerInch);
            } else {
                TTF_SetFontSizeDPI(m_Font.get(), drawingSize, kPointsPerInch * kOversampling, kPointsPerInch);
            }
        }
        return m_Font.get();
    }
};

Typeface::Typeface(std::vector<std::uint8_t> bytes) : m_Bytes(std::move(bytes)), m_Faces(new Faces{OpenFont(m_Bytes)}) {
    static std::uint32_t lastId = 0;
    m_Id = ++lastId;
    m_Ascent = static_cast<float>(TTF_FontAscent(m_Faces->Measuring())) / kMeasuringSize;
    m_LineHeight = static_cast<float>(TTF_FontLineSkip(m_Faces->Measuring())) / kMeasuringSize;
}

Typeface::~Typeface() = default;

float Typeface::Advance(char32_t code) {
    const auto [entry, isNew] = m_Advances.try_emplace(code);
    if (isNew) {
        int advance = 0;
        TTF_GlyphMetrics32(m_Faces->Measuring(), code, nullptr, nullptr, nullptr, nullptr, &advance);
        entry->second = static_cast<float>(advance) / kMeasuringSize;
    }
    return entry->second;
}

float Typeface::Kerning(char32_t left, char32_t right) {
    if (std::min(left, right) < ' ' || std::max(left, right) > kLastKernedCode) return 0;
    const auto [entry, isNew] = m_Kernings.try_emplace(std::uint64_t{left} << 32 | right);
    if (isNew) {
        // SDL_ttf reads a modern font's kerning only when it shapes a text. The frame takes up any overhang.
        const auto framedWidth = [this](const std::u32string& text) {
            int width = 0;
            TTF_SizeUTF8(m_Faces->Measuring(), utf8::utf32to8(kFrame + text + kFrame).c_str(), &width, nullptr);
            return static_cast<float>(width) / kMeasuringSize;
        };
        const float kerning = framedWidth({left, right}) - framedWidth({}) - Advance(left) - Advance(right);
        entry->second = std::abs(kerning) <= kStrongestKerning ? kerning : 0;
    }
    return entry->second;
}

Coverage Typeface::Rasterise(char32_t code, int pixelSize) {
    TTF_Font* font = m_Faces->Drawing(pixelSize);
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(font, code, &left, nullptr, nullptr, &top, nullptr);
    const SdlPointer<SDL_Surface> surface(TTF_RenderGlyph32_Blended(font, code, {255, 255, 255, 255}));
    if (!surface) return {};
    // The surface starts at the pen and at the font's ascent, unless the letter reaches beyond them.
    return CropCoverage(*surface, {std::min(left, 0), std::max(top, TTF_FontAscent(font))});
}

}  // namespace ebrin
