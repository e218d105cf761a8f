#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Color.h"
#include "engine/core/Fields.h"

namespace ebrin {

struct GradientStop {
    /// From 0 to 1.
    float m_At = 0;
    Color m_Color;
    FIELDS(GradientStop, m_At, m_Color)
};

/// What an artist's tool needs to make a colour ramp. The game does not read it.
struct RampAsset : Asset {
    std::vector<GradientStop> gradient;
    std::int32_t size = 16;
    bool up = false;
    bool overwriteExisting = true;
    FIELDS(RampAsset, gradient, size, up, overwriteExisting)
};

}  // namespace ebrin
