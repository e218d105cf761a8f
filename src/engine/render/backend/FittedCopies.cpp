#include "engine/render/backend/FittedCopies.h"

#include <bit>
#include <functional>

namespace ebrin {
namespace {

/// 4 MiB: the village's sprites and interface take a fraction of it.
constexpr std::size_t kMostPixels = std::size_t(1) << 20;
/// Keeps what blinks, or stands still for a moment, from being made anew.
constexpr int kFramesKept = 60;

std::size_t PixelsOf(Vec2i size) {
    return static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y);
}

/// The source's copy is made by the renderer's own stretching and tinting, without blending.
SdlPointer<SDL_Texture> Make(SDL_Renderer& renderer, const FittedCopies::Key& key) {
    SdlPointer<SDL_Texture> copy(
        SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, key.m_Size.x, key.m_Size.y));
    SDL_Texture* const target = SDL_GetRenderTarget(&renderer);
    SDL_Rect clip{};
    SDL_RenderGetClipRect(&renderer, &clip);
    const bool isClipped = SDL_RenderIsClipEnabled(&renderer) == SDL_TRUE;
    if (!copy || SDL_SetRenderTarget(&renderer, copy.get()) != 0) return nullptr;
    SDL_SetTextureBlendMode(copy.get(), SDL_BLENDMODE_BLEND);
    SDL_Texture* const source = key.m_Source;
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(source, key.m_Tint.r, key.m_Tint.g, key.m_Tint.b);
    SDL_SetTextureAlphaMod(source, key.m_Tint.a);
    const bool isCopied = SDL_RenderCopy(&renderer, source, &key.m_Area, nullptr) == 0;
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(source, 255, 255, 255);
    SDL_SetTextureAlphaMod(source, SDL_ALPHA_OPAQUE);
    SDL_SetRenderTarget(&renderer, target);
    if (isClipped) SDL_RenderSetClipRect(&renderer, &clip);
    return isCopied ? std::move(copy) : nullptr;
}

}  // namespace

bool FittedCopies::Key::operator==(const Key& other) const {
    return m_Source == other.m_Source && SDL_RectEquals(&m_Area, &other.m_Area) && m_Size == other.m_Size &&
           m_Tint == other.m_Tint;
}

std::size_t FittedCopies::Hash::operator()(const Key& key) const {
    std::size_t hash = std::hash<const void*>()(key.m_Source);
    for (const int part : {key.m_Area.x, key.m_Area.y, key.m_Area.w, key.m_Area.h, key.m_Size.x, key.m_Size.y,
                           static_cast<int>(std::bit_cast<std::uint32_t>(key.m_Tint))}) {
        hash = hash * 31 + static_cast<std::size_t>(part);
    }
    return hash;
}

SDL_Texture* FittedCopies::Get(SDL_Renderer& renderer, const Key& key, bool isKept) {
    const auto [entry, isNew] = m_Copies.try_emplace(key);
    Copy& copy = entry->second;
    copy.m_FramesUnused = 0;
    // What fades or grows is drawn differently each frame, and is better drawn directly.
    if ((isNew && !isKept) || copy.m_Texture) return copy.m_Texture.get();
    if (m_Pixels + PixelsOf(key.m_Size) > kMostPixels) return nullptr;
    copy.m_Texture = Make(renderer, key);
    if (copy.m_Texture) m_Pixels += PixelsOf(key.m_Size);
    return copy.m_Texture.get();
}

void FittedCopies::DropUnused() {
    for (auto entry = m_Copies.begin(); entry != m_Copies.end();) {
        if (++entry->second.m_FramesUnused <= kFramesKept) {
            ++entry;
            continue;
        }
        if (entry->second.m_Texture) m_Pixels -= PixelsOf(entry->first.m_Size);
        entry = m_Copies.erase(entry);
    }
}

void FittedCopies::Clear() {
    m_Copies.clear();
    m_Pixels = 0;
}

}  // namespace ebrin
