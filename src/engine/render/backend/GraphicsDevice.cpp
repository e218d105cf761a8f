#include "engine/render/backend/GraphicsDevice.h"

#include <algorithm>
#include <numbers>
#include <unordered_set>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/Memory.h"
#include "engine/render/PictureChanges.h"
#include "engine/render/Screen.h"
#include "engine/render/ScreenAreas.h"
#include "engine/render/Texture.h"

namespace ebrin {
namespace {

/// Native to every SDL renderer, and the one that the software renderer blends fastest.
constexpr std::uint32_t kDeviceFormat = SDL_PIXELFORMAT_ARGB8888;
constexpr std::uint32_t kColorChannels = 0x00FFFFFF;
/// A texture's copies are dropped after this many frames without it, such as a loading screen's once it is gone, and
/// made again when it comes back: a texture that came from a file is decoded again then.
constexpr int kFramesUploadKept = 300;
/// A texture that is one picture, such as a backdrop, drawn at one size and tint only and for this long from its
/// fitted copy alone, needs its own copies only to draw at another: they are dropped, and made again, decoding the
/// file again, then. An atlas page is left alone, since any other of its sprites may be drawn next.
constexpr int kFramesOnlyFittedKept = 60;

/// Whether a fitted copy is made from most of the texture, rather than from one of the sprites of a page.
bool IsOnePicture(const FittedCopies::Key* only, Vec2i size) {
    if (!only) return false;
    std::int64_t pixels = 0;
    for (const FittedCopies::Piece& piece : only->Pieces())
        pixels += static_cast<std::int64_t>(piece.m_Area.w) * piece.m_Area.h;
    return 2 * pixels >= static_cast<std::int64_t>(size.x) * size.y;
}

/// As large as an atlas page.
constexpr std::int64_t kSmallPicturePixels = std::int64_t{256} * 256;

/// Whether a picture that the device has no copy of is fitted from its decoded pixels alone: a backdrop, shown over
/// half the screen or more, whose copy would serve only to be stretched, or a small picture, quick to decode again
/// should another size want it. Any other is copied first, since a later screen may show it at another size, and
/// decoding it again would hold up the frame that first does.
bool IsFittedFromPixels(const SDL_Rect& shown, Vec2 screen, Vec2i size) {
    return 2 * static_cast<float>(shown.w) * static_cast<float>(shown.h) >= screen.x * screen.y ||
           static_cast<std::int64_t>(size.x) * size.y <= kSmallPicturePixels;
}

/// 4 MiB: the copies of a screen that is gone, and rarely more often than every half minute while the player walks.
constexpr std::size_t kFittedPixelsFreedBeforeReturn = std::size_t(1) << 20;

/// SDL counts y downwards from the top of a picture `height` high.
SDL_Rect ToSdlRect(const Rect& rect, float height) {
    return {TruncateToInt(rect.m_Min.x), TruncateToInt(height - rect.m_Max.y),
            TruncateToInt(rect.m_Max.x - rect.m_Min.x), TruncateToInt(rect.m_Max.y - rect.m_Min.y)};
}

/// Every pixel that a source, mirrored or not, has a real share in.
Rect WholePixelsOf(const Rect& source) {
    constexpr float kSliver = 0.01f;
    const Rect upright = Rect::FromCenter(source.Center(), glm::abs(source.Size()));
    return {{std::floor(upright.m_Min.x + kSliver), std::floor(upright.m_Min.y + kSliver)},
            {std::ceil(upright.m_Max.x - kSliver), std::ceil(upright.m_Max.y - kSliver)}};
}

SDL_Vertex ToSdlVertex(Vec2 position, Vec2 source, Pixel color, float height, Vec2 textureSize) {
    return {{position.x, height - position.y},
            {color.r, color.g, color.b, color.a},
            {source.x / textureSize.x, 1 - source.y / textureSize.y}};
}

constexpr Pixel kUntinted{255, 255, 255, 255};

/// Past this share of the screen, drawing a part saves too little to be worth it.
constexpr float kLargestPart = 0.5f;

bool IsWithin(const Rect& inner, const Rect& outer) {
    return glm::all(glm::greaterThanEqual(inner.m_Min, outer.m_Min)) &&
           glm::all(glm::lessThanEqual(inner.m_Max, outer.m_Max));
}

/// As a camera's background does, which leaves nothing for a clear to do.
bool StartsCoveringTheScreen(const DrawList& list) {
    if (list.Batches().empty()) return false;
    const DrawList::Batch& first = list.Batches().front();
    if (first.m_Texture || first.m_IsTriangles || first.m_Count == 0) return false;
    const DrawList::Quad& quad = list.Quads()[first.m_First];
    return quad.m_Color.a == SDL_ALPHA_OPAQUE && IsWithin(Screen::Bounds(), quad.m_Target);
}

bool IsBlack(Pixel color) {
    return color.r == 0 && color.g == 0 && color.b == 0;
}

bool IsMirrored(const DrawList::Quad& quad) {
    return quad.m_Source.m_Min.x > quad.m_Source.m_Max.x || quad.m_Source.m_Min.y > quad.m_Source.m_Max.y;
}

bool IsStretched(const SDL_Rect& from, const SDL_Rect& to) {
    return from.w != to.w || from.h != to.h;
}

/// A copy that is neither stretched nor mirrored gives the same pixels wherever a clip cuts it; the renderer
/// samples others afresh from the part of the source that the clip leaves.
bool IsCopiedAsItIs(const DrawList::Quad& quad) {
    return !IsMirrored(quad) && !IsStretched(ToSdlRect(WholePixelsOf(quad.m_Source), 0), ToSdlRect(quad.m_Target, 0));
}

/// Whether a software copy from `area` to `to` is drawn from a copy fitted to it, once there is one.
bool IsFitting(const DrawList::Quad& quad, const SDL_Rect& area, const SDL_Rect& to, Pixel tint) {
    return !IsMirrored(quad) && (IsStretched(area, to) || tint != kUntinted);
}

/// A fitted copy keeps only the part of its pieces, each `m_To` on the screen, that what is drawn on, `size` large,
/// shows; of stretched pieces, only what `clip` leaves of that. The renderer stretches a quad that reaches past what
/// is drawn on whole and then cuts it, but one within it over only what the clip leaves, and the copy is made so too.
FittedCopies::Key FittingOf(int source, std::span<const FittedCopies::Piece> pieces, Pixel tint, Vec2 size,
                            const SDL_Rect& clip) {
    FittedCopies::Key key{.m_Source = source, .m_PieceCount = pieces.size()};
    SDL_Rect to = pieces.front().m_To;
    bool isStretched = false;
    for (const auto& [area, at] : pieces) {
        SDL_UnionRect(&to, &at, &to);
        isStretched |= IsStretched(area, at);
    }
    for (std::size_t index = 0; index < pieces.size(); ++index) {
        const auto& [area, at] = pieces[index];
        key.m_Pieces[index] = {area, {at.x - to.x, at.y - to.y, at.w, at.h}};
    }
    const SDL_Rect bounds{0, 0, TruncateToInt(size.x), TruncateToInt(size.y)};
    SDL_Rect shown{};
    SDL_IntersectRect(&to, &bounds, &shown);
    const bool isWithin = SDL_RectEquals(&shown, &to);
    if (isStretched) SDL_IntersectRect(&shown, &clip, &shown);
    key.m_Size = {to.w, to.h};
    key.m_Tint = {tint.r, tint.g, tint.b, SDL_ALPHA_OPAQUE};
    key.m_Part = {shown.x - to.x, shown.y - to.y, shown.w, shown.h};
    key.m_IsCut = isStretched && isWithin && !SDL_RectEquals(&shown, &to);
    return key;
}

/// The gap between letters, in pixels, and more than most things that merely pass by each other keep.
constexpr int kNearby = 2;

/// How many of `quads`, from the first, which is fitting, lie side by side in one colour, each fitting, none over
/// another and each close to those before, as the parts of a sliced picture or the letters of a word do: one copy of
/// them all then gives the pixels of each drawn from its own, in fewer calls, since what lies between them is clear.
/// They must fill at least half the rectangle that they cover, so that the copy does not blend much more. Their pieces
/// go to `pieces`, whose first is the first quad's.
std::size_t SideBySide(std::span<const DrawList::Quad> quads, Pixel tint, float height, float textureHeight,
                       std::span<FittedCopies::Piece> pieces) {
    std::size_t run = 1;
    SDL_Rect covered = pieces.front().m_To;
    std::int64_t pixels = std::int64_t(covered.w) * covered.h;
    for (std::size_t count = 1; count < std::min(quads.size(), pieces.size()); ++count) {
        const DrawList::Quad& quad = quads[count];
        const SDL_Rect to = ToSdlRect(quad.m_Target, height);
        const SDL_Rect area = ToSdlRect(WholePixelsOf(quad.m_Source), textureHeight);
        const auto isUnder = [&](const FittedCopies::Piece& piece) { return SDL_HasIntersection(&piece.m_To, &to); };
        const SDL_Rect near{covered.x - kNearby, covered.y - kNearby, covered.w + 2 * kNearby, covered.h + 2 * kNearby};
        if (quad.m_Color != quads.front().m_Color || !IsFitting(quad, area, to, tint) ||
            !SDL_HasIntersection(&near, &to) || std::ranges::any_of(pieces.first(count), isUnder)) {
            break;
        }
        pieces[count] = {area, to};
        SDL_UnionRect(&covered, &to, &covered);
        pixels += std::int64_t(to.w) * to.h;
        if (std::int64_t(covered.w) * covered.h <= 2 * pixels) run = count + 1;
    }
    return run;
}

/// Of the pixels converted for a copy at a time: they stay in the processor's cache, where a whole large picture's
/// would be written to fresh memory and read back.
constexpr std::size_t kPixelsConvertedAtOnce = std::size_t(1) << 16;

/// Sets the bits of `color` in every pixel after keeping those of `kept`.
void UploadRows(SDL_Texture& target, const Bitmap& bitmap, Texture::Rows rows, std::uint32_t kept,
                std::uint32_t color) {
    const int width = bitmap.Size().x;
    if (width == 0 || rows.m_End <= rows.m_First) return;
    const int pitch = width * static_cast<int>(sizeof(Pixel));
    const int band = std::clamp(static_cast<int>(kPixelsConvertedAtOnce / width), 1, rows.m_End - rows.m_First);
    const auto pixels = std::make_unique_for_overwrite<std::uint32_t[]>(std::size_t(width) * band);
    const bool isAsItIs = kept == ~0u && color == 0;
    for (int first = rows.m_First; first < rows.m_End; first += band) {
        const SDL_Rect area{0, first, width, std::min(band, rows.m_End - first)};
        SDL_ConvertPixels(area.w, area.h, SDL_PIXELFORMAT_RGBA32, &bitmap.At(0, area.y), pitch, kDeviceFormat,
                          pixels.get(), pitch);
        if (!isAsItIs) {
            for (std::uint32_t& pixel : std::span(pixels.get(), std::size_t(area.w) * area.h))
                pixel = (pixel & kept) | color;
        }
        SDL_UpdateTexture(&target, &area, pixels.get(), pitch);
    }
}

}  // namespace

GraphicsDevice::GraphicsDevice(SDL_Renderer& renderer) : m_Renderer(&renderer) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(m_Renderer, &info);
    m_IsSoftware = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    if (SDL_Window* const window = SDL_RenderGetWindow(m_Renderer)) m_ScreenFormat = SDL_GetWindowPixelFormat(window);
}

void GraphicsDevice::Draw(const DrawList& list) {
    ForgetUnused();
    DrawOn(Screen::Bounds());
    const std::size_t firstShown = m_IsSoftware ? UpdateKept(list) : 0;
    SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(m_Renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    if (firstShown == 0 && !StartsCoveringTheScreen(list)) SDL_RenderClear(m_Renderer);

    const auto shapesOf = [&](std::size_t first, std::size_t end) {
        return Shapes{list.Batches().subspan(first, end - first), list.Quads(), list.Triangles()};
    };
    std::size_t drawn = firstShown;
    for (std::size_t index = 0; index < list.KeptParts().size(); ++index) {
        const DrawList::Kept& part = list.KeptParts()[index];
        if (part.m_FirstBatch < firstShown) continue;
        DrawShapes(shapesOf(drawn, part.m_FirstBatch), m_Bounds);
        if (m_IsSoftware) {
            CopyKept(list, part, m_Kept[index]);
        } else {
            DrawShapes(shapesOf(part.m_FirstBatch, part.m_EndBatch), part.m_Clip);
        }
        drawn = part.m_EndBatch;
    }
    DrawShapes(shapesOf(drawn, list.Batches().size()), m_Bounds);
    SDL_RenderSetClipRect(m_Renderer, nullptr);
}

bool GraphicsDevice::DrawPart(const DrawList& list, Rect area) {
    if (!m_IsSoftware || !list.KeptParts().empty()) return false;
    // What the list shows outside the part stays on the screen, and its textures are still drawn.
    for (const DrawList::Batch& batch : list.Batches()) {
        if (const auto entry = m_Uploads.find(batch.m_Texture); entry != m_Uploads.end())
            entry->second.m_FramesUndrawn = 0;
    }
    ForgetUnused();
    area = CutExactly(list, area.Intersection(Screen::Bounds()));
    if (AreaOf(area) > AreaOf(Screen::Bounds()) * kLargestPart) return false;
    DrawOn(Screen::Bounds());
    if (!StartsCoveringTheScreen(list)) {
        const SDL_Rect cleared = ToSdlRect(area, m_Height);
        SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(m_Renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
        SDL_RenderFillRect(m_Renderer, &cleared);
    }
    SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_BLEND);
    m_IsDrawingPart = true;
    DrawShapes({list.Batches(), list.Quads(), list.Triangles()}, area);
    m_IsDrawingPart = false;
    SDL_RenderSetClipRect(m_Renderer, nullptr);
    return true;
}

void GraphicsDevice::ForgetUnused() {
    bool droppedAny = false;
    for (auto entry = m_Uploads.begin(); entry != m_Uploads.end();) {
        Upload& upload = entry->second;
        const bool isDropped = upload.m_Owner.expired() || ++upload.m_FramesUndrawn > kFramesUploadKept;
        droppedAny |= isDropped;
        if (!isDropped && std::exchange(upload.m_IsDrawnFitted, false) &&
            ++upload.m_FramesOnlyFitted >= kFramesOnlyFittedKept && upload.m_Copies[0] &&
            IsOnePicture(upload.m_Fitted.Only(), entry->first->Size())) {
            upload.m_Copies = {};
            droppedAny = true;
        }
        entry = isDropped ? m_Uploads.erase(entry) : std::next(entry);
    }
    for (auto entry = m_DecodedAhead.begin(); entry != m_DecodedAhead.end();) {
        auto& [texture, ahead] = *entry;
        const bool isGone = ahead.m_Owner.expired() || m_Uploads.contains(texture);
        const bool isDropped = !isGone && ++ahead.m_FramesUndrawn > kFramesUploadKept;
        if (isDropped) ahead.m_Owner.lock()->DropDecodedPixels();
        droppedAny |= isDropped;
        entry = isGone || isDropped ? m_DecodedAhead.erase(entry) : std::next(entry);
    }
    for (auto& [texture, upload] : m_Uploads) m_FittedPixelsFreed += upload.m_Fitted.DropUnused();
    // An atlas page, and every fitted copy, is under the size that goes back to the system by itself once freed. The
    // copies come and go as things move, so they are given back only once they add up.
    if (droppedAny || m_FittedPixelsFreed >= kFittedPixelsFreedBeforeReturn) {
        Memory::ReturnFreed();
        m_FittedPixelsFreed = 0;
    }
}

void GraphicsDevice::ForgetAllBut(const DrawList& list) {
    std::unordered_set<const Texture*> drawn;
    for (const DrawList::Batch& batch : list.Batches()) drawn.insert(batch.m_Texture);
    if (std::erase_if(m_Uploads, [&](const auto& entry) { return !drawn.contains(entry.first); }) > 0)
        Memory::ReturnFreed();
}

void GraphicsDevice::DrawShapes(const Shapes& shapes, const Rect& limit) {
    using Quads = std::span<const DrawList::Quad>;
    using Triangles = std::span<const DrawList::Triangle>;
    for (const DrawList::Batch& batch : shapes.m_Batches) {
        const Rect clip = batch.m_Clip.Intersection(limit);
        if (!clip.HasArea()) continue;
        Quads quads = batch.m_IsTriangles ? Quads() : shapes.m_Quads.subspan(batch.m_First, batch.m_Count);
        Triangles triangles =
            batch.m_IsTriangles ? shapes.m_Triangles.subspan(batch.m_First, batch.m_Count) : Triangles();
        if (m_IsDrawingPart) {
            KeepWithin(shapes, batch, limit);
            if (m_PartQuads.empty() && m_PartTriangles.empty()) continue;
            quads = m_PartQuads;
            triangles = m_PartTriangles;
        }
        const Tone tone = batch.m_Silhouette ? Tone::Silhouette : Tone::Picture;
        Upload* const upload = batch.m_Texture ? Touch(*batch.m_Texture) : nullptr;
        if (batch.m_Texture && !upload) continue;
        SetClip(clip);
        if (m_IsSoftware && upload && !batch.m_IsTriangles) {
            // Whether a fitted copy is drawn is the list's clip's to say, not the part's.
            const Rect listClip = m_IsDrawingPart ? batch.m_Clip.Intersection(m_Bounds) : clip;
            CopyQuads(quads, *upload, *batch.m_Texture, tone, listClip);
            continue;
        }
        SDL_Texture* const texture = upload ? CopyOf(*upload, *batch.m_Texture, tone) : nullptr;
        if (upload && !texture) continue;
        const Vec2 textureSize = texture ? Vec2(batch.m_Texture->Size()) : Vec2(1);
        if (batch.m_IsTriangles) {
            DrawTriangles(triangles, texture, textureSize);
        } else if (m_IsSoftware) {
            FillQuads(quads);
        } else {
            DrawQuads(quads, texture, textureSize);
        }
    }
}

void GraphicsDevice::KeepWithin(const Shapes& shapes, const DrawList::Batch& batch, const Rect& area) {
    m_PartQuads.clear();
    m_PartTriangles.clear();
    for (std::uint32_t index = batch.m_First; index < batch.m_First + batch.m_Count; ++index) {
        if (!CoveredArea(batch, shapes.m_Quads, shapes.m_Triangles, index).Intersection(area).HasArea()) continue;
        batch.m_IsTriangles ? m_PartTriangles.push_back(shapes.m_Triangles[index])
                            : m_PartQuads.push_back(shapes.m_Quads[index]);
    }
}

Rect GraphicsDevice::CutExactly(const DrawList& list, Rect area) const {
    const float largest = AreaOf(Screen::Bounds()) * kLargestPart;
    for (bool isGrown = true; isGrown && AreaOf(area) <= largest;) {
        isGrown = false;
        for (const DrawList::Batch& batch : list.Batches()) {
            if (!batch.m_Clip.Intersection(area).HasArea()) continue;
            for (std::uint32_t index = batch.m_First; index < batch.m_First + batch.m_Count; ++index) {
                if (!batch.m_IsTriangles && IsCutExactly(batch, list.Quads()[index])) continue;
                const Rect covered = CoveredArea(batch, list.Quads(), list.Triangles(), index);
                if (!covered.Intersection(area).HasArea() || IsWithin(covered, area)) continue;
                area = Union(area, covered);
                isGrown = true;
            }
        }
    }
    return area;
}

// Triangles, and stretched copies that are not fitted yet, are sampled afresh from what a clip leaves of them.
bool GraphicsDevice::IsCutExactly(const DrawList::Batch& batch, const DrawList::Quad& quad) const {
    if (!batch.m_Texture || IsCopiedAsItIs(quad)) return true;
    const auto entry = m_Uploads.find(batch.m_Texture);
    if (entry == m_Uploads.end()) return false;
    const bool isBlack = IsBlack(quad.m_Color);
    const Tone tone = isBlack ? Tone::Shade : batch.m_Silhouette ? Tone::Silhouette : Tone::Picture;
    const Pixel tint = isBlack ? Pixel{255, 255, 255, quad.m_Color.a} : quad.m_Color;
    const Rect screen = Screen::Bounds();
    const SDL_Rect area = ToSdlRect(WholePixelsOf(quad.m_Source), static_cast<float>(batch.m_Texture->Height()));
    const SDL_Rect to = ToSdlRect(quad.m_Target, screen.m_Max.y);
    if (!IsFitting(quad, area, to, tint)) return false;
    const SDL_Rect clip = ToSdlRect(batch.m_Clip.Intersection(screen), screen.m_Max.y);
    const FittedCopies::Piece piece{area, to};
    return entry->second.m_Fitted.IsMade(FittingOf(static_cast<int>(tone), {&piece, 1}, tint, screen.Size(), clip));
}

// The ground lies still under all that moves over it: copying it whole is quicker than drawing its tiles. The copy
// is kept only where it is the same whatever lies under it, and copied without blending, so that what lies under a
// copy that fills the screen is not drawn at all.
std::size_t GraphicsDevice::UpdateKept(const DrawList& list) {
    m_Kept.resize(list.KeptParts().size());
    std::size_t firstShown = 0;
    for (std::size_t index = 0; index < list.KeptParts().size(); ++index) {
        const DrawList::Kept& part = list.KeptParts()[index];
        Kept& kept = m_Kept[index];
        if (!kept.m_Picture.Take(list, part) && !Redraw(kept)) kept.m_Copy.reset();
        if (kept.m_Copy && ShownOf(part, kept) == m_Bounds) firstShown = part.m_FirstBatch;
    }
    return firstShown;
}

Rect GraphicsDevice::ShownOf(const DrawList::Kept& part, const Kept& kept) const {
    return kept.m_Picture.Clip().Moved(part.m_Area.m_Min).Intersection(part.m_Clip).Intersection(m_Bounds);
}

void GraphicsDevice::CopyKept(const DrawList& list, const DrawList::Kept& part, const Kept& kept) {
    if (!kept.m_Copy) {
        const Shapes shapes{list.Batches().subspan(part.m_FirstBatch, part.m_EndBatch - part.m_FirstBatch),
                            list.Quads(), list.Triangles()};
        return DrawShapes(shapes, part.m_Clip);
    }
    const Rect shown = ShownOf(part, kept);
    if (!shown.HasArea()) return;
    SetClip(m_Bounds);
    const SDL_Rect from = ToSdlRect(shown.Moved(-part.m_Area.m_Min), static_cast<float>(kept.m_Picture.Size().y));
    const SDL_Rect to = ToSdlRect(shown, m_Height);
    SDL_RenderCopy(m_Renderer, kept.m_Copy.get(), &from, &to);
}

bool GraphicsDevice::Redraw(Kept& kept) {
    const KeptPicture& picture = kept.m_Picture;
    if (!picture.IsCovered([this](const auto& batch, const auto& quad) { return IsOpaque(batch, quad); })) return false;
    Vec2i size;
    if (!kept.m_Copy || SDL_QueryTexture(kept.m_Copy.get(), nullptr, nullptr, &size.x, &size.y) != 0 ||
        size != picture.Size()) {
        kept.m_Copy.reset(SDL_CreateTexture(m_Renderer, m_ScreenFormat, SDL_TEXTUREACCESS_TARGET, picture.Size().x,
                                            picture.Size().y));
        if (!kept.m_Copy) return false;
        SDL_SetTextureBlendMode(kept.m_Copy.get(), SDL_BLENDMODE_NONE);
    }
    if (SDL_SetRenderTarget(m_Renderer, kept.m_Copy.get()) != 0) return false;
    const Rect screen = m_Bounds;
    DrawOn({{}, Vec2(picture.Size())});
    m_IsKeeping = true;
    DrawShapes({picture.Batches(), picture.Quads(), {}}, m_Bounds);
    m_IsKeeping = false;
    SDL_SetRenderTarget(m_Renderer, nullptr);
    DrawOn(screen);
    return true;
}

void GraphicsDevice::DrawOn(const Rect& bounds) {
    m_Bounds = bounds;
    m_Height = bounds.m_Max.y;
    m_Clip = bounds;
    SDL_RenderSetClipRect(m_Renderer, nullptr);
}

bool GraphicsDevice::IsOpaque(const DrawList::Batch& batch, const DrawList::Quad& quad) {
    if (quad.m_Color.a != SDL_ALPHA_OPAQUE) return false;
    if (!batch.m_Texture) return true;
    Upload* const upload = Touch(*batch.m_Texture);
    if (!upload || !CopyOf(*upload, *batch.m_Texture, Tone::Picture)) return false;
    const SDL_Rect area = ToSdlRect(WholePixelsOf(quad.m_Source), static_cast<float>(batch.m_Texture->Height()));
    return upload->m_Opacity.IsOpaque(area.x, area.y, area.w, area.h);
}

void GraphicsDevice::SetClip(const Rect& clip) {
    if (clip == m_Clip) return;
    m_Clip = clip;
    const SDL_Rect area = ToSdlRect(clip, m_Height);
    SDL_RenderSetClipRect(m_Renderer, &area);
}

bool GraphicsDevice::HasPixelsFor(const DrawList& list) {
    bool hasAll = true;
    m_Arriving.clear();
    const auto decode = [&](std::span<const DrawList::Batch> batches) {
        for (const DrawList::Batch& batch : batches) {
            if (!batch.m_Texture || m_Uploads.contains(batch.m_Texture)) continue;
            batch.m_Texture->DecodeAhead();
            hasAll = hasAll && !batch.m_Texture->IsDecodingAhead();
            DecodedAhead& ahead =
                m_DecodedAhead.try_emplace(batch.m_Texture, DecodedAhead{batch.m_Texture->weak_from_this()})
                    .first->second;
            ahead.m_FramesUndrawn = 0;
            auto arriving = std::ranges::find(m_Arriving, batch.m_Texture, &Arriving::m_Texture);
            if (arriving == m_Arriving.end()) arriving = m_Arriving.insert(arriving, {batch.m_Texture});
            NoteTones(list, batch, arriving->m_Tones);
        }
    };
    // A kept picture that is up to date is copied, and what it was drawn from is not wanted, as the ground's tiles are
    // not while the player stands.
    std::size_t from = 0;
    for (std::size_t index = 0; index < std::min(list.KeptParts().size(), m_Kept.size()); ++index) {
        const DrawList::Kept& part = list.KeptParts()[index];
        Kept& kept = m_Kept[index];
        if (!kept.m_Copy || !kept.m_Picture.Matches(list, part)) continue;
        decode(list.Batches().subspan(from, part.m_FirstBatch - from));
        from = part.m_EndBatch;
    }
    decode(list.Batches().subspan(from));
    // Those that have waited a frame for the others are copied meanwhile, rather than all in the frame that shows
    // them. A frame that is replaced at once, as the loader's is on a warm start, copies nothing it did not show.
    for (const auto& [texture, tones] : m_Arriving) {
        if (texture->IsDecodingAhead()) continue;
        if (hasAll || std::exchange(m_DecodedAhead.at(texture).m_HasWaited, true)) CopyAhead(*texture, tones);
    }
    return hasAll;
}

void GraphicsDevice::DecodeAhead(const Texture& texture) {
    if (m_Uploads.contains(&texture)) return;
    texture.DecodeAhead();
    m_DecodedAhead.try_emplace(&texture, DecodedAhead{texture.weak_from_this()});
}

void GraphicsDevice::NoteTones(const DrawList& list, const DrawList::Batch& batch, Tones& tones) const {
    const Tone tone = batch.m_Silhouette ? Tone::Silhouette : Tone::Picture;
    if (!m_IsSoftware || batch.m_IsTriangles) {
        tones[static_cast<std::size_t>(tone)] = true;
        return;
    }
    const Texture& texture = *batch.m_Texture;
    for (const DrawList::Quad& quad : list.Quads().subspan(batch.m_First, batch.m_Count)) {
        // Drawn from a fitted copy made from the pixels themselves.
        const SDL_Rect area = ToSdlRect(WholePixelsOf(quad.m_Source), static_cast<float>(texture.Height()));
        const FittedCopies::Piece piece{area, ToSdlRect(quad.m_Target, Screen::Bounds().m_Max.y)};
        const FittedCopies::Key key{.m_Pieces = {piece}};
        if (tone == Tone::Picture && quad.m_Color == kUntinted &&
            IsFitting(quad, piece.m_Area, piece.m_To, kUntinted) && IsOnePicture(&key, texture.Size())) {
            continue;
        }
        tones[static_cast<std::size_t>(IsBlack(quad.m_Color) ? Tone::Shade : tone)] = true;
    }
}

void GraphicsDevice::CopyAhead(const Texture& texture, const Tones& tones) {
    Upload* const upload = Touch(texture);
    if (!upload) return;
    // Each from the same decoded pixels, which go once all are made.
    bool isMade = std::ranges::any_of(tones, std::identity());
    for (const Tone each : {Tone::Picture, Tone::Silhouette, Tone::Shade}) {
        if (tones[static_cast<std::size_t>(each)]) isMade = MakeCopy(*upload, texture, each) && isMade;
    }
    if (isMade) texture.DropDecodedPixels();
}

Bitmap GraphicsDevice::ReadPixels() const {
    Bitmap picture(Screen::Size());
    const SDL_Rect area{0, 0, Screen::Width(), Screen::Height()};
    SDL_RenderReadPixels(m_Renderer, &area, SDL_PIXELFORMAT_RGBA32, picture.Pixels().data(),
                         area.w * static_cast<int>(sizeof(Pixel)));
    return picture;
}

GraphicsDevice::Upload* GraphicsDevice::Touch(const Texture& texture) {
    if (texture.Width() == 0 || texture.Height() == 0) return nullptr;
    const auto [entry, isNew] = m_Uploads.try_emplace(&texture);
    Upload& upload = entry->second;
    if (isNew) upload.m_Owner = texture.weak_from_this();
    upload.m_FramesUndrawn = 0;
    if (const auto rows = texture.TakeChangedRows()) {
        upload.m_Fitted.Clear();
        bool isCopied = false;
        for (const Tone each : {Tone::Picture, Tone::Silhouette, Tone::Shade}) {
            if (!upload.m_Copies[static_cast<std::size_t>(each)]) continue;
            UploadTone(upload, texture, each, *rows);
            isCopied = true;
        }
        if (isCopied) texture.DropDecodedPixels();
    }
    return &upload;
}

SDL_Texture* GraphicsDevice::CopyOf(Upload& upload, const Texture& texture, Tone tone) {
    upload.m_FramesOnlyFitted = 0;
    SdlPointer<SDL_Texture>& copy = upload.m_Copies[static_cast<std::size_t>(tone)];
    if (copy) return copy.get();
    if (MakeCopy(upload, texture, tone)) texture.DropDecodedPixels();
    return copy.get();
}

bool GraphicsDevice::MakeCopy(Upload& upload, const Texture& texture, Tone tone) {
    SdlPointer<SDL_Texture>& copy = upload.m_Copies[static_cast<std::size_t>(tone)];
    if (copy) return true;
    copy.reset(
        SDL_CreateTexture(m_Renderer, kDeviceFormat, SDL_TEXTUREACCESS_STATIC, texture.Width(), texture.Height()));
    if (!copy) {
        if (!std::exchange(upload.m_IsRefused, true))
            Log::Error("The graphics device refuses texture \"{}\": {}", texture.Name(), SDL_GetError());
        return false;
    }
    SDL_SetTextureBlendMode(copy.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(copy.get(),
                            texture.Filter() == TextureFilter::Linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    UploadTone(upload, texture, tone, {0, texture.Height()});
    return true;
}

void GraphicsDevice::UploadTone(Upload& upload, const Texture& texture, Tone tone, Texture::Rows rows) {
    const std::uint32_t kept = tone == Tone::Picture ? ~0u : ~kColorChannels;
    const std::uint32_t color = tone == Tone::Silhouette ? kColorChannels : 0;
    UploadRows(*upload.m_Copies[static_cast<std::size_t>(tone)], texture.Pixels(), rows, kept, color);
    if (tone == Tone::Picture) upload.m_Opacity.Update(texture.Pixels(), rows.m_First, rows.m_End);
}

// The software renderer's triangles are slow and leave seams, while its copies are neither. A tint or a stretch sends
// its copies to a blitter many times slower: those are drawn from copies fitted to them, and black, the tint of every
// outline, from a black copy. An untinted copy of wholly opaque pixels is the same unblended, and quicker still.
void GraphicsDevice::CopyQuads(std::span<const DrawList::Quad> quads, Upload& upload, const Texture& source, Tone tone,
                               const Rect& clip) {
    const float height = static_cast<float>(source.Height());
    const SDL_Rect listClip = ToSdlRect(clip, m_Height);
    std::array<FittedCopies::Piece, FittedCopies::kMostPieces> pieces;
    for (std::size_t at = 0; at < quads.size();) {
        const DrawList::Quad& quad = quads[at];
        const Tone of = IsBlack(quad.m_Color) ? Tone::Shade : tone;
        const Pixel tint = of == Tone::Shade ? Pixel{255, 255, 255, quad.m_Color.a} : quad.m_Color;
        const SDL_Rect to = ToSdlRect(quad.m_Target, m_Height);
        const SDL_Rect area = ToSdlRect(WholePixelsOf(quad.m_Source), height);
        if (!IsFitting(quad, area, to, tint)) {
            CopyDirectly(quad, upload, source, of, tint, area, to);
            ++at;
            continue;
        }
        pieces[0] = {area, to};
        // A part is drawn with the clip that the list has there, which may cut a run.
        const std::size_t count =
            !m_IsDrawingPart && clip == m_Bounds ? SideBySide(quads.subspan(at), tint, m_Height, height, pieces) : 1;
        const auto draw = [&](std::span<const FittedCopies::Piece> run) {
            return DrawFitted(upload, source, of, FittingOf(static_cast<int>(of), run, tint, m_Bounds.Size(), listClip),
                              tint, run.front().m_To);
        };
        // A run that has no copy yet, or changes too often to keep one, is drawn piece by piece.
        if (!draw(std::span(pieces).first(count))) {
            for (std::size_t index = 0; index < count; ++index) {
                if (count == 1 || !draw(std::span(pieces).subspan(index, 1)))
                    CopyDirectly(quads[at + index], upload, source, of, tint, pieces[index].m_Area, pieces[index].m_To);
            }
        }
        at += count;
    }
    for (const SdlPointer<SDL_Texture>& copy : upload.m_Copies) {
        if (!copy) continue;
        SDL_SetTextureBlendMode(copy.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(copy.get(), 255, 255, 255);
        SDL_SetTextureAlphaMod(copy.get(), SDL_ALPHA_OPAQUE);
    }
}

void GraphicsDevice::CopyDirectly(const DrawList::Quad& quad, Upload& upload, const Texture& source, Tone tone,
                                  Pixel tint, const SDL_Rect& area, const SDL_Rect& to) {
    SDL_Texture* const texture = CopyOf(upload, source, tone);
    if (!texture) return;
    const bool isPlain = tone == Tone::Picture && !IsMirrored(quad) && !IsStretched(area, to) && tint == kUntinted &&
                         upload.m_Opacity.IsOpaque(area.x, area.y, area.w, area.h);
    SDL_SetTextureBlendMode(texture, isPlain ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    const Rect& from = quad.m_Source;
    const int flip = (from.m_Min.x > from.m_Max.x ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE) |
                     (from.m_Min.y > from.m_Max.y ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
    SDL_RenderCopyEx(m_Renderer, texture, &area, &to, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
}

bool GraphicsDevice::DrawFitted(Upload& upload, const Texture& source, Tone tone, const FittedCopies::Key& key,
                                Pixel tint, const SDL_Rect& first) {
    FittedCopies::Fitted fitted = upload.m_Fitted.Find(key, tint.a);
    // A picture drawn only from its fitted copy, as a backdrop is, need not be copied to the device first. One that
    // is then drawn at other sizes or places is copied, rather than decoded again for each.
    if (!fitted.m_Texture && tone == Tone::Picture && tint == kUntinted && !key.m_IsCut && upload.m_Fitted.IsEmpty() &&
        !upload.m_Copies[static_cast<std::size_t>(tone)] && IsOnePicture(&key, source.Size()) &&
        IsFittedFromPixels(key.m_Part, m_Bounds.Size(), source.Size())) {
        upload.m_Opacity.Update(source.Pixels(), 0, source.Height());
        fitted = upload.m_Fitted.MakeFromPixels(*m_Renderer, key, source.Pixels(),
                                                source.Filter() == TextureFilter::Linear, upload.m_Opacity);
        if (fitted.m_Texture) source.DropDecodedPixels();
    }
    if (!fitted.m_Texture) {
        SDL_Texture* const copy = CopyOf(upload, source, tone);
        if (!copy) return false;
        fitted = upload.m_Fitted.Get(*m_Renderer, key, *copy, tint.a, upload.m_Opacity, m_IsKeeping);
        if (!fitted.m_Texture) return false;
    }
    upload.m_IsDrawnFitted = true;
    SDL_SetTextureBlendMode(fitted.m_Texture, fitted.m_IsOpaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(fitted.m_Texture, fitted.m_Alpha);
    const Vec2i corner(first.x - key.m_Pieces[0].m_To.x, first.y - key.m_Pieces[0].m_To.y);
    const SDL_Rect shown{corner.x + key.m_Part.x, corner.y + key.m_Part.y, key.m_Part.w, key.m_Part.h};
    SDL_RenderCopy(m_Renderer, fitted.m_Texture, &fitted.m_Area, &shown);
    return true;
}

// An opaque colour is the same unblended, and is then a plain fill.
void GraphicsDevice::FillQuads(std::span<const DrawList::Quad> quads) {
    for (const auto& [target, source, color] : quads) {
        const SDL_Rect to = ToSdlRect(target, m_Height);
        SDL_SetRenderDrawBlendMode(m_Renderer, color.a == SDL_ALPHA_OPAQUE ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(m_Renderer, color.r, color.g, color.b, color.a);
        SDL_RenderFillRect(m_Renderer, &to);
    }
    SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_BLEND);
}

void GraphicsDevice::DrawQuads(std::span<const DrawList::Quad> quads, SDL_Texture* texture, Vec2 textureSize) {
    m_Vertices.clear();
    for (const auto& [target, source, color] : quads) {
        const SDL_Vertex low = ToSdlVertex(target.m_Min, source.m_Min, color, m_Height, textureSize);
        const SDL_Vertex high = ToSdlVertex(target.m_Max, source.m_Max, color, m_Height, textureSize);
        const auto corner = [](const SDL_Vertex& xOf, const SDL_Vertex& yOf) {
            return SDL_Vertex{{xOf.position.x, yOf.position.y}, xOf.color, {xOf.tex_coord.x, yOf.tex_coord.y}};
        };
        m_Vertices.insert(m_Vertices.end(),
                          {corner(low, high), high, corner(high, low), corner(low, high), corner(high, low), low});
    }
    SDL_RenderGeometry(m_Renderer, texture, m_Vertices.data(), static_cast<int>(m_Vertices.size()), nullptr, 0);
}

void GraphicsDevice::DrawTriangles(std::span<const DrawList::Triangle> triangles, SDL_Texture* texture,
                                   Vec2 textureSize) {
    m_Vertices.clear();
    for (std::size_t at = 0; at < triangles.size(); ++at) {
        if (m_IsSoftware && texture && at + 1 < triangles.size() &&
            CopyTurned(triangles[at], triangles[at + 1], texture, textureSize)) {
            ++at;
            continue;
        }
        for (const auto& [position, source, color] : triangles[at]) {
            // SDL refuses the whole call over one corner that rounding has put outside the texture.
            const Vec2 inside = glm::clamp(source, {}, textureSize);
            // The software renderer would cut the fractions off.
            m_Vertices.push_back(
                ToSdlVertex(m_IsSoftware ? SnapToPixel(position) : position, inside, color, m_Height, textureSize));
        }
        // Given two triangles that make an upright rectangle, the software renderer forgets that its picture is
        // turned: it is given one at a time.
        if (m_IsSoftware) {
            SDL_RenderGeometry(m_Renderer, texture, m_Vertices.data(), static_cast<int>(m_Vertices.size()), nullptr, 0);
            m_Vertices.clear();
        }
    }
    if (!m_Vertices.empty())
        SDL_RenderGeometry(m_Renderer, texture, m_Vertices.data(), static_cast<int>(m_Vertices.size()), nullptr, 0);
}

// The software renderer fills a triangle pixel by pixel, several times slower than it turns a copy of a picture.
bool GraphicsDevice::CopyTurned(const DrawList::Triangle& one, const DrawList::Triangle& other, SDL_Texture* texture,
                                Vec2 textureSize) {
    const auto& [low, right, high] = one;
    const DrawList::Vertex& left = other[2];
    if (other[0] != low || other[1] != high || right.m_Color != low.m_Color || left.m_Color != low.m_Color ||
        high.m_Color != low.m_Color) {
        return false;
    }
    const bool isUprightSource = right.m_Source.y == low.m_Source.y && left.m_Source.x == low.m_Source.x &&
                                 high.m_Source == Vec2(right.m_Source.x, left.m_Source.y) &&
                                 right.m_Source.x > low.m_Source.x && left.m_Source.y > low.m_Source.y;
    const Vec2 along = right.m_Position - low.m_Position;
    const Vec2 up = left.m_Position - low.m_Position;
    constexpr float kSlack = 0.01f;
    const bool isRectangle = glm::all(glm::lessThan(glm::abs(high.m_Position - right.m_Position - up), Vec2(kSlack))) &&
                             std::abs(glm::dot(along, up)) < kSlack * glm::length(along) * glm::length(up) &&
                             along.x * up.y - along.y * up.x > 0;
    if (!isUprightSource || !isRectangle) return false;

    const Vec2 size(glm::length(along), glm::length(up));
    const Vec2 center = (low.m_Position + high.m_Position) * 0.5f;
    const SDL_FRect to{center.x - size.x / 2, m_Height - center.y - size.y / 2, size.x, size.y};
    const SDL_Rect from = ToSdlRect(WholePixelsOf({low.m_Source, high.m_Source}), textureSize.y);
    // Clockwise on the screen, which counts y downwards.
    const double degrees = -std::atan2(along.y, along.x) * 180 / std::numbers::pi;
    const Pixel tint = low.m_Color;
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    SDL_RenderCopyExF(m_Renderer, texture, &from, &to, degrees, nullptr, SDL_FLIP_NONE);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, SDL_ALPHA_OPAQUE);
    return true;
}

}  // namespace ebrin
