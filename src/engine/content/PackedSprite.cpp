/*
 * Turns a sprite's cut and texture path into one line of text and back. Both directions walk the
 * same array of field pointers, so its order is the format: fifteen numbers, then the path.
 */
#include "engine/content/PackedSprite.h"

#include <array>

#include <fmt/core.h>

#include "engine/content/PackedAsset.h"
#include "engine/core/Strings.h"

namespace ebrin {
namespace {

// `auto&` gives Parse pointers to write through and ToDetails const ones to read. Reordering them
// changes what stored text means.
auto NumbersOf(auto& cut) {
    return std::array{&cut.m_Region.m_Min.x,  &cut.m_Region.m_Min.y, &cut.m_Region.m_Max.x, &cut.m_Region.m_Max.y,
                      &cut.m_Pivot.x,         &cut.m_Pivot.y,        &cut.m_PixelsPerUnit,  &cut.m_Border.m_Left,
                      &cut.m_Border.m_Bottom, &cut.m_Border.m_Right, &cut.m_Border.m_Top,   &cut.m_FrameSize.x,
                      &cut.m_FrameSize.y,     &cut.m_TrimOffset.x,   &cut.m_TrimOffset.y};
}

}  // namespace

PackedSprite PackedSprite::Parse(std::string_view details) {
    PackedSprite sprite;
    const auto words = Split(details, ' ');
    const auto numbers = NumbersOf(sprite.m_Cut);
    // The path is the sixteenth word, so one with a space in it makes too many and is refused.
    if (words.size() != numbers.size() + 1) throw BundleError("The sprite is malformed");

    sprite.m_TexturePath = words.back();
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const auto number = ParseNumber<float>(words[i]);
        if (!number || !std::isfinite(*number)) throw BundleError("The sprite is malformed");
        *numbers[i] = *number;
    }
    return sprite;
}

std::string PackedSprite::ToDetails() const {
    std::string details;
    // "{}" writes the shortest digits that read back as the same float.
    for (const float* number : NumbersOf(m_Cut)) details += fmt::format("{} ", *number);
    return details + m_TexturePath;
}

}  // namespace ebrin
