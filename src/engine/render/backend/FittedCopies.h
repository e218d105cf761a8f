#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <span>
#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"
#include "engine/render/backend/OpacityMask.h"
#include "engine/render/backend/SdlPointer.h"

namespace ebrin {

/// Parts of a texture's copies made at the size and in the tint that they are drawn with. The software renderer
/// blends a stretched or tinted picture many times slower than one that it takes as it is. A copy also gives the same
/// pixels wherever a clip cuts it, which a stretched picture does not.
class FittedCopies {
public:
    /// A part of the source, stretched to its place in the copy.
    struct Piece {
        SDL_Rect m_Area{};
        SDL_Rect m_To{};
    };

    /// As many as a sliced picture has.
    static constexpr std::size_t kMostPieces = 9;

    struct Key {
        /// Which of the texture's copies it is made from: the device may drop and make again the copy itself.
        int m_Source = 0;
        /// One that fills the copy, or several side by side, none over another, which leave the rest of it clear.
        std::array<Piece, kMostPieces> m_Pieces{};
        std::size_t m_PieceCount = 1;
        Vec2i m_Size;
        /// Its alpha is left out: Get is given it.
        Pixel m_Tint;
        /// What is kept of the picture made at m_Size: the part that the screen shows.
        SDL_Rect m_Part{};
        /// Stretched over m_Part alone, as the renderer stretches a picture that a clip cuts.
        bool m_IsCut = false;

        std::span<const Piece> Pieces() const { return std::span(m_Pieces).first(m_PieceCount); }

        bool operator==(const Key& other) const;
    };

    struct Fitted {
        SDL_Texture* m_Texture = nullptr;
        /// What is drawn of it: the key's part.
        SDL_Rect m_Area{};
        /// To draw the copy with.
        std::uint8_t m_Alpha = SDL_ALPHA_OPAQUE;
        /// Then it is the same unblended, and quicker.
        bool m_IsOpaque = false;
    };

    /// The copy, where it is made and is drawn with `alpha` as it is; null otherwise.
    Fitted Find(const Key& key, std::uint8_t alpha);

    /// The same, or made from `source` the second time that it is asked for before it is dropped, or the first for a
    /// picture that is drawn once and kept, through `renderer`, whose target and clip it sets back. Null before, when
    /// the renderer refuses, or when so many pixels are kept already: then the picture is drawn directly. `opacity`
    /// is the source's. A picture that the screen's edge cuts, asked for with another part than one asked before, is
    /// made whole, and every part of it is then drawn from that one copy, as it moves.
    Fitted Get(SDL_Renderer& renderer, const Key& key, SDL_Texture& source, std::uint8_t alpha,
               const OpacityMask& opacity, bool isKept = false);

    /// The same as Get makes for an untinted opaque key that no clip cuts, made at once from the decoded pixels rather
    /// than the device's copy of them, which a picture drawn only from its fitted copy then need not have. Null when
    /// so many pixels are kept already or the renderer refuses.
    Fitted MakeFromPixels(SDL_Renderer& renderer, const Key& key, const Bitmap& pixels, bool isLinear,
                          const OpacityMask& opacity);

    /// Whether none has been made or asked for since the copies were last cleared.
    bool IsEmpty() const { return m_Copies.empty(); }

    /// Whether Get gives the copy without making it.
    bool IsMade(const Key& key) const;

    /// Of the one copy that is made; null when none or several are.
    const Key* Only() const;

    /// Call once a frame: forgets what has not been drawn for a while. Gives how many pixels that freed.
    std::size_t DropUnused();

    /// For when the texture's pixels change.
    void Clear();

private:
    struct Hash {
        std::size_t operator()(const Key& key) const;
    };

    struct Copy {
        /// Null while it has been asked for once only.
        SdlPointer<SDL_Texture> m_Texture;
        /// What it holds, unless it fades.
        std::uint8_t m_Alpha = SDL_ALPHA_OPAQUE;
        bool m_Fades = false;
        bool m_IsOpaque = false;
        int m_FramesUnused = 0;
    };

    static bool IsDrawnAsItIs(const Copy& copy, std::uint8_t alpha);
    /// `area` of the copy.
    static Fitted DrawnFrom(const Copy& copy, const SDL_Rect& area, std::uint8_t alpha);
    /// The same key with the whole picture for its part.
    static Key WholeOf(const Key& key);
    /// Whether `key` is a part of a picture of which another part has been asked for.
    bool IsMoved(const Key& key) const;
    /// Makes the copy, or makes it again at another alpha, with `make`, which is given the alpha to make it with.
    Fitted Make(const Key& key, Copy& copy, std::uint8_t alpha, const OpacityMask& opacity,
                const std::function<SdlPointer<SDL_Texture>(std::uint8_t)>& make);

    std::unordered_map<Key, Copy, Hash> m_Copies;
    std::size_t m_Pixels = 0;
};

}  // namespace ebrin
