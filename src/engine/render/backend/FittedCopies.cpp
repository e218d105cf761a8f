#include "engine/render/backend/FittedCopies.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>

#include "engine/render/Screen.h"
#include "engine/render/backend/StretchedPart.h"

namespace ebrin {
namespace {

/// 4 MiB, or what covers the screen where that is more: the village's sprites and interface take a fraction of it, and
/// a backdrop that covers the screen is drawn from one copy.
constexpr std::size_t kMostPixels = std::size_t(1) << 20;
/// Keeps what blinks, or stands still for a moment, from being made anew.
constexpr int kFramesKept = 60;

std::size_t PixelsOf(Vec2i size) {
    return static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y);
}

SdlPointer<SDL_Texture> MakeTarget(SDL_Renderer& renderer, int width, int height) {
    SdlPointer<SDL_Texture> target(
        SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height));
    if (!target || SDL_SetRenderTarget(&renderer, target.get()) != 0) return nullptr;
    return target;
}

/// Copies the pieces of `source` to the renderer's target as they are, without blending.
bool CopyOver(SDL_Renderer& renderer, SDL_Texture* source, std::span<const FittedCopies::Piece> pieces, Pixel tint) {
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(source, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(source, tint.a);
    const bool isCopied = std::ranges::all_of(pieces, [&](const FittedCopies::Piece& piece) {
        return SDL_RenderCopy(&renderer, source, &piece.m_Area, &piece.m_To) == 0;
    });
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(source, 255, 255, 255);
    SDL_SetTextureAlphaMod(source, SDL_ALPHA_OPAQUE);
    return isCopied;
}

/// The source's copy is made by the renderer's own stretching and tinting, at the whole size so that it is sampled
/// as the source would be, and then cut to its part.
SdlPointer<SDL_Texture> MakeCopy(SDL_Renderer& renderer, const FittedCopies::Key& key, SDL_Texture& source,
                                 std::uint8_t alpha) {
    SDL_Texture* const target = SDL_GetRenderTarget(&renderer);
    SDL_Rect clip{};
    SDL_RenderGetClipRect(&renderer, &clip);
    const bool isClipped = SDL_RenderIsClipEnabled(&renderer) == SDL_TRUE;
    SdlPointer<SDL_Texture> whole = MakeTarget(renderer, key.m_Size.x, key.m_Size.y);
    if (whole && key.m_IsCut) SDL_RenderSetClipRect(&renderer, &key.m_Part);
    const Pixel tint{key.m_Tint.r, key.m_Tint.g, key.m_Tint.b, alpha};
    bool isCopied = whole && CopyOver(renderer, &source, key.Pieces(), tint);
    const SDL_Rect all{0, 0, key.m_Size.x, key.m_Size.y};
    if (isCopied && !SDL_RectEquals(&key.m_Part, &all)) {
        SdlPointer<SDL_Texture> part = MakeTarget(renderer, key.m_Part.w, key.m_Part.h);
        const FittedCopies::Piece shown{key.m_Part, {0, 0, key.m_Part.w, key.m_Part.h}};
        isCopied = part && CopyOver(renderer, whole.get(), {&shown, 1}, {255, 255, 255, 255});
        whole = std::move(part);
    }
    SDL_SetRenderTarget(&renderer, target);
    if (isClipped) SDL_RenderSetClipRect(&renderer, &clip);
    if (!isCopied) return nullptr;
    SDL_SetTextureBlendMode(whole.get(), SDL_BLENDMODE_BLEND);
    return whole;
}

/// Whether the pieces, which lie side by side, leave nothing of the copy clear between them.
bool IsFilled(const FittedCopies::Key& key) {
    std::size_t pixels = 0;
    for (const FittedCopies::Piece& piece : key.Pieces()) pixels += PixelsOf({piece.m_To.w, piece.m_To.h});
    return pixels == PixelsOf(key.m_Size);
}

bool IsWithin(const SDL_Rect& rect, Vec2i size) {
    return rect.x >= 0 && rect.y >= 0 && rect.w > 0 && rect.h > 0 && rect.w <= size.x - rect.x &&
           rect.h <= size.y - rect.y;
}

/// Gives the pixels that MakeCopy gives for an untinted opaque key that no clip cuts: the renderer stretches such a
/// picture with the routines that StretchPart gives the pixels of, here for the part alone, in the device's format.
SdlPointer<SDL_Texture> StretchPixels(SDL_Renderer& renderer, const FittedCopies::Key& key, const Bitmap& pixels,
                                      bool isLinear) {
    const SDL_Rect& part = key.m_Part;
    const bool isSound = std::ranges::all_of(key.Pieces(), [&](const FittedCopies::Piece& piece) {
        return IsWithin(piece.m_Area, pixels.Size()) && IsWithin(piece.m_To, key.m_Size);
    });
    if (!isSound) return nullptr;
    SdlPointer<SDL_Texture> copy(
        SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, part.w, part.h));
    void* locked = nullptr;
    int pitch = 0;
    if (!copy || SDL_LockTexture(copy.get(), nullptr, &locked, &pitch) != 0) return nullptr;
    auto* const into = static_cast<std::uint8_t*>(locked);
    if (!IsFilled(key)) std::memset(into, 0, static_cast<std::size_t>(pitch) * static_cast<std::size_t>(part.h));
    for (const FittedCopies::Piece& piece : key.Pieces()) {
        SDL_Rect shown{};
        if (!SDL_IntersectRect(&piece.m_To, &part, &shown)) continue;
        const StretchedPart stretched{piece.m_Area,
                                      {piece.m_To.w, piece.m_To.h},
                                      {shown.x - piece.m_To.x, shown.y - piece.m_To.y, shown.w, shown.h}};
        StretchPart(pixels, stretched, isLinear,
                    into + static_cast<std::ptrdiff_t>(shown.y - part.y) * pitch +
                        static_cast<std::ptrdiff_t>(shown.x - part.x) * static_cast<std::ptrdiff_t>(sizeof(Pixel)),
                    pitch);
    }
    SDL_UnlockTexture(copy.get());
    SDL_SetTextureBlendMode(copy.get(), SDL_BLENDMODE_BLEND);
    return copy;
}

/// Of a copy of the key's part alone.
SDL_Rect OwnArea(const FittedCopies::Key& key) {
    return {0, 0, key.m_Part.w, key.m_Part.h};
}

}  // namespace

bool FittedCopies::Key::operator==(const Key& other) const {
    const auto isSame = [](const Piece& one, const Piece& another) {
        return SDL_RectEquals(&one.m_Area, &another.m_Area) && SDL_RectEquals(&one.m_To, &another.m_To);
    };
    return m_Source == other.m_Source && std::ranges::equal(Pieces(), other.Pieces(), isSame) &&
           m_Size == other.m_Size && m_Tint == other.m_Tint && SDL_RectEquals(&m_Part, &other.m_Part) &&
           m_IsCut == other.m_IsCut;
}

std::size_t FittedCopies::Hash::operator()(const Key& key) const {
    std::size_t hash = static_cast<std::size_t>(key.m_Source);
    const auto add = [&](std::initializer_list<int> parts) {
        for (const int part : parts) hash = hash * 31 + static_cast<std::size_t>(part);
    };
    for (const auto& [area, to] : key.Pieces()) add({area.x, area.y, area.w, area.h, to.x, to.y, to.w, to.h});
    add({key.m_Size.x, key.m_Size.y, static_cast<int>(std::bit_cast<std::uint32_t>(key.m_Tint)), key.m_Part.x,
         key.m_Part.y, key.m_Part.w, key.m_Part.h, static_cast<int>(key.m_IsCut)});
    return hash;
}

// A copy holds the alpha that it is first made with, which the renderer blends quickest, and leaves it to the drawing
// once that changes, so that what fades is drawn from one copy.
FittedCopies::Fitted FittedCopies::Find(const Key& key, std::uint8_t alpha) {
    const auto entry = m_Copies.find(key);
    if (entry != m_Copies.end()) {
        Copy& copy = entry->second;
        copy.m_FramesUnused = 0;
        if (copy.m_Texture) return IsDrawnAsItIs(copy, alpha) ? DrawnFrom(copy, OwnArea(key), alpha) : Fitted{};
    }
    if (key.m_IsCut) return {};
    const auto whole = m_Copies.find(WholeOf(key));
    if (whole == m_Copies.end() || !IsDrawnAsItIs(whole->second, alpha)) return {};
    whole->second.m_FramesUnused = 0;
    return DrawnFrom(whole->second, key.m_Part, alpha);
}

bool FittedCopies::IsDrawnAsItIs(const Copy& copy, std::uint8_t alpha) {
    return copy.m_Texture && (copy.m_Fades || copy.m_Alpha == alpha);
}

FittedCopies::Fitted FittedCopies::Get(SDL_Renderer& renderer, const Key& key, SDL_Texture& source, std::uint8_t alpha,
                                       const OpacityMask& opacity, bool isKept) {
    const auto [entry, isNew] = m_Copies.try_emplace(key);
    Copy& copy = entry->second;
    copy.m_FramesUnused = 0;
    // What grows is drawn differently each frame, and is better drawn directly.
    if (isNew && !isKept) return {};
    if (IsDrawnAsItIs(copy, alpha)) return DrawnFrom(copy, OwnArea(key), alpha);
    // A picture that moves under the screen's edge would otherwise be made again for each place that it passes. The
    // renderer stretches such a picture whole and then cuts it, so its whole copy gives the pixels of every part.
    if (!copy.m_Texture && IsMoved(key)) {
        const Key whole = WholeOf(key);
        Copy& wholeCopy = m_Copies[whole];
        wholeCopy.m_FramesUnused = 0;
        if (IsDrawnAsItIs(wholeCopy, alpha)) return DrawnFrom(wholeCopy, key.m_Part, alpha);
        const auto makeWhole = [&](std::uint8_t with) { return MakeCopy(renderer, whole, source, with); };
        if (Make(whole, wholeCopy, alpha, opacity, makeWhole).m_Texture) return DrawnFrom(wholeCopy, key.m_Part, alpha);
    }
    return Make(key, copy, alpha, opacity, [&](std::uint8_t with) { return MakeCopy(renderer, key, source, with); });
}

FittedCopies::Fitted FittedCopies::MakeFromPixels(SDL_Renderer& renderer, const Key& key, const Bitmap& pixels,
                                                  bool isLinear, const OpacityMask& opacity) {
    Copy& copy = m_Copies[key];
    copy.m_FramesUnused = 0;
    if (copy.m_Texture) return Find(key, SDL_ALPHA_OPAQUE);
    return Make(key, copy, SDL_ALPHA_OPAQUE, opacity,
                [&](std::uint8_t) { return StretchPixels(renderer, key, pixels, isLinear); });
}

FittedCopies::Key FittedCopies::WholeOf(const Key& key) {
    Key whole = key;
    whole.m_Part = {0, 0, key.m_Size.x, key.m_Size.y};
    return whole;
}

bool FittedCopies::IsMoved(const Key& key) const {
    if (key.m_IsCut) return false;
    const Key whole = WholeOf(key);
    if (whole == key) return false;
    return std::ranges::any_of(m_Copies, [&](const auto& entry) {
        const Key& other = entry.first;
        return other.m_Size == key.m_Size && !other.m_IsCut && !SDL_RectEquals(&other.m_Part, &key.m_Part) &&
               WholeOf(other) == whole;
    });
}

FittedCopies::Fitted FittedCopies::Make(const Key& key, Copy& copy, std::uint8_t alpha, const OpacityMask& opacity,
                                        const std::function<SdlPointer<SDL_Texture>(std::uint8_t)>& make) {
    const bool fades = copy.m_Texture != nullptr;
    const std::size_t pixels = PixelsOf({key.m_Part.w, key.m_Part.h});
    if (!fades && m_Pixels + pixels > std::max(kMostPixels, PixelsOf(Screen::Size()))) return {};
    SdlPointer<SDL_Texture> made = make(fades ? SDL_ALPHA_OPAQUE : alpha);
    if (!made) return {};
    if (!fades) m_Pixels += pixels;
    copy.m_Texture = std::move(made);
    copy.m_Fades = fades;
    copy.m_Alpha = fades ? SDL_ALPHA_OPAQUE : alpha;
    copy.m_IsOpaque =
        copy.m_Alpha == SDL_ALPHA_OPAQUE && IsFilled(key) && std::ranges::all_of(key.Pieces(), [&](const Piece& piece) {
            const SDL_Rect& area = piece.m_Area;
            return opacity.IsOpaque(area.x, area.y, area.w, area.h);
        });
    return DrawnFrom(copy, OwnArea(key), alpha);
}

FittedCopies::Fitted FittedCopies::DrawnFrom(const Copy& copy, const SDL_Rect& area, std::uint8_t alpha) {
    if (!copy.m_Fades) return {copy.m_Texture.get(), area, SDL_ALPHA_OPAQUE, copy.m_IsOpaque};
    return {copy.m_Texture.get(), area, alpha, copy.m_IsOpaque && alpha == SDL_ALPHA_OPAQUE};
}

bool FittedCopies::IsMade(const Key& key) const {
    const auto isMade = [this](const Key& of) {
        const auto entry = m_Copies.find(of);
        return entry != m_Copies.end() && entry->second.m_Texture;
    };
    return isMade(key) || (!key.m_IsCut && isMade(WholeOf(key)));
}

const FittedCopies::Key* FittedCopies::Only() const {
    const Key* only = nullptr;
    for (const auto& [key, copy] : m_Copies) {
        if (!copy.m_Texture) continue;
        if (only) return nullptr;
        only = &key;
    }
    return only;
}

std::size_t FittedCopies::DropUnused() {
    const std::size_t before = m_Pixels;
    for (auto entry = m_Copies.begin(); entry != m_Copies.end();) {
        if (++entry->second.m_FramesUnused <= kFramesKept) {
            ++entry;
            continue;
        }
        const SDL_Rect& part = entry->first.m_Part;
        if (entry->second.m_Texture) m_Pixels -= PixelsOf({part.w, part.h});
        entry = m_Copies.erase(entry);
    }
    return before - m_Pixels;
}

void FittedCopies::Clear() {
    m_Copies.clear();
    m_Pixels = 0;
}

}  // namespace ebrin
