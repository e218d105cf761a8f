/*
 * Builds the short level and gauge texts for the frames.
 */
#pragma once

#include <string>

#include "foundation/text/ClientScriptableString.h"
#include "foundation/text/Format.h"

namespace ebrin::FrameTexts {

/// "Lv.12"
inline std::string Level(int level) {
    return Localised(eClientStrings::lvl) + std::to_string(level);
}

/// "80 / 120"
inline std::string OutOf(std::int64_t current, std::int64_t maximum) {
    // Both numbers pass through float, which holds every whole number exactly only up to
    // 16,777,216.
    return Format::General(static_cast<float>(current)) + " / " + Format::General(static_cast<float>(maximum));
}

}  // namespace ebrin::FrameTexts
