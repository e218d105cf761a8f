#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/render/Bitmap.h"
#include "foundation/records/Motion.h"

namespace ebrin {

/// The rectangle around what one frame shows. Rows count upwards, and both corners are inside it.
struct CompressedPlayerTextureQuad {
    std::uint8_t m_PosX = 0;
    std::uint8_t m_PosY = 0;
    std::uint8_t m_PosXRect = 0;
    std::uint8_t m_PosYRect = 0;
    /// From the bottom row up. They may end early.
    std::vector<Pixel> m_Pixels;

    int Width() const { return m_PosXRect - m_PosX + 1; }
    int Height() const { return m_PosYRect - m_PosY + 1; }
};

/// Every frame of one body part or piece of equipment, in one facing.
class CompressedPlayerTexture : public Asset {
public:
    static constexpr char kPackedKind[] = "player-texture";
    static constexpr int kFrameSide = 96;
    /// Where the two halves of the body are anchored in a frame.
    static constexpr Vec2i kUpperPivot{48, 58};
    static constexpr Vec2i kLowerPivot{48, 42};

    /// At line * kFramesPerClip + frame.
    std::array<CompressedPlayerTextureQuad, std::size_t{kAnimationLines} * kFramesPerClip> m_Quads;

    /// Throws when a quad is missing, leaves its frame or has more pixels than room: the compositor trusts them.
    static AssetRef<CompressedPlayerTexture> FromBytes(std::string_view bytes);
    std::string ToBytes() const;
};

}  // namespace ebrin
