#pragma once

#include <array>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/render/backend/FittedCopies.h"
#include "engine/render/backend/KeptPicture.h"
#include "engine/render/backend/OpacityMask.h"
#include "engine/render/backend/SdlPointer.h"

namespace ebrin {

/// Turns draw lists into pixels through an SDL renderer, and keeps that renderer's copies of the textures.
class GraphicsDevice {
public:
    /// What a software renderer without a window draws on.
    static constexpr std::uint32_t kOffScreenFormat = SDL_PIXELFORMAT_RGB888;

    /// The renderer must outlive the device.
    explicit GraphicsDevice(SDL_Renderer& renderer);

    /// Clears to black first, unless the list begins by covering the screen.
    void Draw(const DrawList& list);

    /// Draws only `area` of the list (whole screen pixels), over the picture that the renderer holds, which must be
    /// one that differs from the list's only there. Only the software renderer keeps its picture from frame to frame.
    /// False, having drawn nothing, where that would not be much quicker than Draw or not give the same pixels.
    bool DrawPart(const DrawList& list, Rect area);

    /// Whether every texture of the list that has no copy here yet has its pixels. Those that are still to be decoded
    /// are decoded meanwhile, each on a thread of its own.
    bool HasPixelsFor(const DrawList& list);

    /// Starts decoding a texture that a frame is expected to draw soon, unless it has a copy here or is decoded or
    /// being decoded already. Its pixels are let go if it then goes long undrawn.
    void DecodeAhead(const Texture& texture);

    /// What Draw has drawn. Call it before the picture is presented.
    Bitmap ReadPixels() const;

    /// Lets go at once of the copies of every texture that `list` does not draw, such as those of a screen that is
    /// gone and not soon back. A texture that is drawn again later is copied again then.
    void ForgetAllBut(const DrawList& list);

private:
    /// The copies of a texture: itself, white in its shape, and black in its shape. The last two are made only for
    /// textures that are drawn so.
    enum class Tone { Picture, Silhouette, Shade };
    /// Whether each is wanted.
    using Tones = std::array<bool, 3>;

    struct Upload {
        std::weak_ptr<const Texture> m_Owner;
        std::array<SdlPointer<SDL_Texture>, 3> m_Copies;
        /// Of the picture, once it has its copy.
        OpacityMask m_Opacity;
        /// For the software renderer.
        FittedCopies m_Fitted;
        int m_FramesUndrawn = 0;
        /// Since the copies above were last used, frames in which the texture was drawn from fitted copies alone.
        int m_FramesOnlyFitted = 0;
        /// In the frame being drawn.
        bool m_IsDrawnFitted = false;
        /// Once the renderer has refused a copy, which is said once.
        bool m_IsRefused = false;
    };

    struct DecodedAhead {
        std::weak_ptr<const Texture> m_Owner;
        int m_FramesUndrawn = 0;
        /// Decoded, in a frame that waited for others.
        bool m_HasWaited = false;
    };

    /// A texture of the frame being shown that has no copy yet.
    struct Arriving {
        const Texture* m_Texture = nullptr;
        Tones m_Tones{};
    };

    /// Of a list, or of a kept picture.
    struct Shapes {
        std::span<const DrawList::Batch> m_Batches;
        std::span<const DrawList::Quad> m_Quads;
        std::span<const DrawList::Triangle> m_Triangles;
    };

    struct Kept {
        KeptPicture m_Picture;
        /// Of the picture's size, with its clip drawn. Null while the picture is drawn directly.
        SdlPointer<SDL_Texture> m_Copy;
    };

    /// Once a frame: lets go of the copies of textures that are gone or long undrawn, and of fitted copies not drawn
    /// for a while.
    void ForgetUnused();
    /// Only what lies in `limit` is drawn.
    void DrawShapes(const Shapes& shapes, const Rect& limit);
    /// Fills m_PartQuads or m_PartTriangles with the batch's shapes that reach into `area`.
    void KeepWithin(const Shapes& shapes, const DrawList::Batch& batch, const Rect& area);
    /// Grows `area` over every shape that would not be drawn the same when cut by its edge.
    Rect CutExactly(const DrawList& list, Rect area) const;
    bool IsCutExactly(const DrawList::Batch& batch, const DrawList::Quad& quad) const;
    /// Brings every kept picture up to date, and gives the first batch that shows: that of the last kept picture whose
    /// copy fills the screen, or 0.
    std::size_t UpdateKept(const DrawList& list);
    /// Where a kept picture's copy shows on the screen.
    Rect ShownOf(const DrawList::Kept& part, const Kept& kept) const;
    void CopyKept(const DrawList& list, const DrawList::Kept& part, const Kept& kept);
    bool Redraw(Kept& kept);
    bool IsOpaque(const DrawList::Batch& batch, const DrawList::Quad& quad);
    /// Of the screen or of a kept picture, which is then the renderer's target.
    void DrawOn(const Rect& bounds);
    void SetClip(const Rect& clip);
    /// Null for a texture without pixels. Brings the copies up to date with what was pasted over.
    Upload* Touch(const Texture& texture);
    /// Made where it is missing. Null when the renderer refuses it.
    SDL_Texture* CopyOf(Upload& upload, const Texture& texture, Tone tone);
    /// The same, keeping the decoded pixels for other copies. False when the renderer refuses it, which is then
    /// asked again, from the same pixels, when the texture is drawn next.
    bool MakeCopy(Upload& upload, const Texture& texture, Tone tone);
    /// Sets those that the batch draws its texture in.
    void NoteTones(const DrawList& list, const DrawList::Batch& batch, Tones& tones) const;
    void CopyAhead(const Texture& texture, const Tones& tones);
    /// Of the copy in that tone, which must be made.
    void UploadTone(Upload& upload, const Texture& texture, Tone tone, Texture::Rows rows);
    void CopyQuads(std::span<const DrawList::Quad> quads, Upload& upload, const Texture& source, Tone tone,
                   const Rect& clip);
    /// With the key's first piece over `first` on the screen. False, having drawn nothing, where there is no fitted
    /// copy for the key yet.
    bool DrawFitted(Upload& upload, const Texture& source, Tone tone, const FittedCopies::Key& key, Pixel tint,
                    const SDL_Rect& first);
    void CopyDirectly(const DrawList::Quad& quad, Upload& upload, const Texture& source, Tone tone, Pixel tint,
                      const SDL_Rect& area, const SDL_Rect& to);
    void FillQuads(std::span<const DrawList::Quad> quads);
    void DrawQuads(std::span<const DrawList::Quad> quads, SDL_Texture* texture, Vec2 textureSize);
    /// Draws two triangles that make a turned rectangle of an upright part of the texture as one turned copy. False,
    /// having drawn nothing, for any others.
    bool CopyTurned(const DrawList::Triangle& one, const DrawList::Triangle& other, SDL_Texture* texture,
                    Vec2 textureSize);
    void DrawTriangles(std::span<const DrawList::Triangle> triangles, SDL_Texture* texture, Vec2 textureSize);

    SDL_Renderer* m_Renderer;
    bool m_IsSoftware = false;
    /// Kept pictures take it too: the software renderer does not blend quite alike on every format.
    std::uint32_t m_ScreenFormat = kOffScreenFormat;
    /// Of what is drawn on: the screen, or a kept picture.
    Rect m_Bounds;
    float m_Height = 0;
    Rect m_Clip;
    /// While a kept picture is drawn.
    bool m_IsKeeping = false;
    /// While only a part of the screen is drawn.
    bool m_IsDrawingPart = false;
    std::unordered_map<const Texture*, Upload> m_Uploads;
    /// Of textures that have no copy yet: the pixels of one that then goes long undrawn are let go, as a copy is.
    std::unordered_map<const Texture*, DecodedAhead> m_DecodedAhead;
    /// Kept for its memory.
    std::vector<Arriving> m_Arriving;
    /// By dropped fitted copies since freed memory last went back to the system.
    std::size_t m_FittedPixelsFreed = 0;
    /// For the software renderer, in the order of the list's kept pictures.
    std::vector<Kept> m_Kept;
    std::vector<SDL_Vertex> m_Vertices;
    /// What lies in the part being drawn.
    std::vector<DrawList::Quad> m_PartQuads;
    std::vector<DrawList::Triangle> m_PartTriangles;
};

}  // namespace ebrin
