/*
 * Composes a character's layers into one strip of frames for each animation line, plus a second
 * strip for the lines whose lower half is drawn apart. MergeSprite orders the layers anew for each
 * animation and hands each half to a StripPainter, which first measures the quads of that line and
 * then paints them. What it writes stays local until the result is returned.
 */
#include <algorithm>

#include "appearance/compositor/SpritesManager.h"
#include "appearance/compositor/TextureHelpers.h"
#include "foundation/look/CompressedPlayerTexture.h"
#include "foundation/look/CompressedSwapColors.h"

namespace ebrin {
namespace {

constexpr std::uint8_t kOpaqueAlpha = 255;

using LayerStack = std::span<const EquipmentTextureAndSwap* const>;

/// The frames of one half of the body in one animation, centred on that half's pivot.
class StripPainter {
public:
    // Sizes the frame from the same quads that Paint draws later, so both passes have to walk the
    // same layers and line.
    StripPainter(LayerStack layers, int line, Vec2i pivot) : m_Layers(layers), m_Line(line), m_Pivot(pivot) {
        // Quads without pixels count too, and with no quad at all these bounds stand.
        Vec2i low(CompressedPlayerTexture::kFrameSide);
        Vec2i high(0);
        ForEachQuad([&](const CompressedPlayerTextureQuad& quad, int, const SwapColorChoice&) {
            low = glm::min(low, Vec2i(quad.m_PosX, quad.m_PosY));
            high = glm::max(high, Vec2i(quad.m_PosXRect, quad.m_PosYRect));
        });
        // The longer reach from the pivot is doubled, which keeps the pivot in the middle of the
        // frame. With a pivot at 32 and quads from 20 to 50, the reaches are 19 and 13, so the
        // size is 38.
        const Vec2i size = 2 * glm::max(high + 1 - pivot, pivot + 1 - low);
        m_Width = static_cast<std::uint8_t>(size.x);
        m_Height = static_cast<std::uint8_t>(size.y);
        m_Pixels.resize(std::size_t{m_Width} * m_Height * kFramesPerClip);
    }

    TextureBytes Paint() {
        ForEachQuad([this](const auto&... quadFrameAndSwap) { Draw(quadFrameAndSwap...); });
        return {m_Width, m_Height, Utils::UInt16ArrayToByteArray(m_Pixels).value_or(std::vector<std::uint8_t>())};
    }

private:
    template <class Visit>
    void ForEachQuad(Visit visit) const {
        // Stack order is paint order: within a frame, a later layer covers an earlier one.
        for (int frame = 0; frame < kFramesPerClip; ++frame) {
            for (const EquipmentTextureAndSwap* layer : m_Layers) {
                if (layer->m_Texture)
                    visit(layer->m_Texture->m_Quads[m_Line * kFramesPerClip + frame], frame, layer->m_SwapColors);
            }
        }
    }

    void Draw(const CompressedPlayerTextureQuad& quad, int frame, const SwapColorChoice& swap) {
        const std::size_t stride = std::size_t{m_Width} * kFramesPerClip;
        // At that width of 38, frame 2 starts at column 76, and a quad at 20 lands 7 columns
        // further on.
        const std::size_t left = frame * m_Width + static_cast<std::uint8_t>(quad.m_PosX + m_Width / 2 - m_Pivot.x);
        const std::size_t bottom = static_cast<std::uint8_t>(quad.m_PosY + m_Height / 2 - m_Pivot.y - 1);
        // At least 1, because the loop divides by it.
        const std::size_t rowWidth = std::max(quad.Width(), 1);

        for (std::size_t i = 0; i < quad.m_Pixels.size(); ++i) {
            Pixel color = quad.m_Pixels[i];
            if (color.a != kOpaqueAlpha) continue;
            const std::size_t index = (bottom + i / rowWidth) * stride + left + i % rowWidth;
            if (index >= m_Pixels.size()) continue;
            // Recolours the local copy, so the quad that other characters may share keeps its own
            // pixels.
            if (swap.m_Palette) swap.m_Palette->GetColorSwap(color, swap.m_Variant);
            m_Pixels[index] = Utils::ConvertRGBA8888toRGBA4444(color.r, color.g, color.b, color.a);
        }
    }

    LayerStack m_Layers;
    int m_Line;
    Vec2i m_Pivot;
    std::uint8_t m_Width = 0;
    std::uint8_t m_Height = 0;
    std::vector<std::uint16_t> m_Pixels;
};

}  // namespace

std::shared_ptr<const TexturePlayer> SpritesManager::MergeSprite(Direction facing, const TextureLayers& layers,
                                                                 const LayerNumbers& numbers) {
    if (layers.empty() || numbers.size() < layers.size()) return nullptr;
    // Holds bare pointers into both arguments, so it must not outlive this call.
    std::vector<NumberedLayer> numbered;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        if (!numbers[i]) return nullptr;
        numbered.push_back({numbers[i].get(), &layers[i]});
    }

    auto result = std::make_shared<TexturePlayer>();
    // Lower strips are packed behind the upper ones in line order, so at most kLowerStrips lines
    // may pass IsBottomAnimation.
    int lowerStrip = kAnimationLines;
    for (int line = 0; line < kAnimationLines; ++line) {
        const AnimationType animation = Utils::AnimationOfLine(line);
        const OrderedLayers ordered = Utils::OrderPixelDictionaryForAnimationType(numbered, animation, facing);
        result->m_Textures[line] = StripPainter(ordered.m_Upper, line, CompressedPlayerTexture::kUpperPivot).Paint();
        if (!Utils::IsBottomAnimation(animation)) continue;
        result->m_Textures[lowerStrip++] =
            StripPainter(ordered.m_Lower, line, CompressedPlayerTexture::kLowerPivot).Paint();
    }
    return result;
}

}  // namespace ebrin
