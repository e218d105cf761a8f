/*
 * Converts a player texture between its packed bytes and its quads. The bytes are one header and
 * its pixels for each entry of m_Quads, in array order, with no total count or index. FromBytes
 * checks each quad before it stores pixels and requires the input to end exactly after the last;
 * ToBytes writes the same layout.
 */
#include "foundation/look/CompressedPlayerTexture.h"

#include <cstring>

#include "engine/content/AssetDecoder.h"

namespace ebrin {
namespace {

/// Comes before the pixels of each quad.
struct QuadHeader {
    // Copied to and from the bytes as a block, so the order and size of these fields are the
    // format. Single bytes leave no padding: a header takes 6.
    std::uint8_t m_Left, m_Bottom, m_Right, m_Top;
    std::uint8_t m_CountLow, m_CountHigh;
};

constexpr int kCountHighShift = 8;

template <class T>
void TakeInto(std::span<T> values, std::string_view& bytes) {
    // Tested before the copy, so short input throws instead of being read past its end. The view
    // is then advanced, which leaves the caller at the next item.
    if (values.size_bytes() > bytes.size()) throw BundleError("The player texture lacks quads");
    if (!values.empty()) std::memcpy(values.data(), bytes.data(), values.size_bytes());
    bytes.remove_prefix(values.size_bytes());
}

template <class T>
void AppendTo(std::string& bytes, std::span<const T> values) {
    bytes.append(reinterpret_cast<const char*>(values.data()), values.size_bytes());
}

bool HasRoomFor(const CompressedPlayerTextureQuad& quad, int pixelCount) {
    constexpr int kSide = CompressedPlayerTexture::kFrameSide;
    // A positive width and height put the left and bottom edges within the right and top ones, so
    // only the latter need the limit of 96. Corners (10, 4) and (12, 5) give 3 * 2, room for at
    // most 6 pixels.
    return quad.Width() > 0 && quad.Height() > 0 && quad.m_PosXRect < kSide && quad.m_PosYRect < kSide &&
           pixelCount <= quad.Width() * quad.Height();
}

}  // namespace

REGISTER_DECODER(CompressedPlayerTexture::kPackedKind, [](const PackedAsset& packed, AssetSource&) -> AssetRef<Asset> {
    return CompressedPlayerTexture::FromBytes(packed.m_Bytes);
});

AssetRef<CompressedPlayerTexture> CompressedPlayerTexture::FromBytes(std::string_view bytes) {
    auto texture = std::make_shared<CompressedPlayerTexture>();
    for (CompressedPlayerTextureQuad& quad : texture->m_Quads) {
        QuadHeader header;
        TakeInto(std::span(&header, 1), bytes);
        quad = {header.m_Left, header.m_Bottom, header.m_Right, header.m_Top};
        // The shift binds before the OR: low byte 16 and high byte 1 give 16 | 256 = 272.
        const int count = header.m_CountLow | header.m_CountHigh << kCountHighShift;
        if (!HasRoomFor(quad, count)) throw BundleError("A quad of the player texture is out of bounds");
        quad.m_Pixels.resize(count);
        TakeInto(std::span(quad.m_Pixels), bytes);
    }
    if (!bytes.empty()) throw BundleError("The player texture has too many quads");
    return texture;
}

std::string CompressedPlayerTexture::ToBytes() const {
    std::string bytes;
    for (const CompressedPlayerTextureQuad& quad : m_Quads) {
        const std::size_t count = quad.m_Pixels.size();
        const QuadHeader header{quad.m_PosX,
                                quad.m_PosY,
                                quad.m_PosXRect,
                                quad.m_PosYRect,
                                static_cast<std::uint8_t>(count),
                                static_cast<std::uint8_t>(count >> kCountHighShift)};
        AppendTo(bytes, std::span(&header, 1));
        AppendTo(bytes, std::span(quad.m_Pixels));
    }
    return bytes;
}

}  // namespace ebrin
