#pragma once

#include <cstddef>
#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"
#include "engine/render/backend/SdlPointer.h"

namespace ebrin {

/// Parts of a texture's copies made at the size and in the tint that they are drawn with. The software renderer
/// blends a stretched or tinted picture many times slower than one that it takes as it is.
class FittedCopies {
public:
    struct Key {
        SDL_Texture* m_Source = nullptr;
        SDL_Rect m_Area{};
        Vec2i m_Size;
        Pixel m_Tint;

        bool operator==(const Key& other) const;
    };

    /// Made the second time that it is asked for before it is dropped, or the first for a picture that is drawn once
    /// and kept, through `renderer`, whose target and clip it sets back. Null before, when the renderer refuses, or
    /// when so many pixels are kept already: then the picture is drawn directly.
    SDL_Texture* Get(SDL_Renderer& renderer, const Key& key, bool isKept = false);

    /// Call once a frame: forgets what has not been drawn for a while.
    void DropUnused();

    /// For when the texture's pixels change.
    void Clear();

private:
    struct Hash {
        std::size_t operator()(const Key& key) const;
    };

    struct Copy {
        /// Null while it has been asked for once only.
        SdlPointer<SDL_Texture> m_Texture;
        int m_FramesUnused = 0;
    };

    std::unordered_map<Key, Copy, Hash> m_Copies;
    std::size_t m_Pixels = 0;
};

}  // namespace ebrin
