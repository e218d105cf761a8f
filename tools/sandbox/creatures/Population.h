#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "sandbox/Sandbox.h"
#include "sandbox/creatures/Species.h"

namespace ebrin::sandbox {

/// Who lives where. They are settled as their map opens.
class Population : public Topic {
public:
    explicit Population(Sandbox& sandbox);

    /// Where the first of that species lives on a map, opened or not.
    static std::optional<Vec2> PlaceOf(Species species, std::int32_t mapId);
};

}  // namespace ebrin::sandbox
