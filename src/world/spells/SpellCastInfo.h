#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace ebrin {

class Entity;

/// A request to cast: `{.m_SpellId = 6, .m_Direction = facing}`.
struct SpellCastInfo {
    /// -1 for none.
    std::int32_t m_SpellId = -1;
    Vec2 m_Point{};
    std::optional<std::vector<Ref<Entity>>> m_Targets{};
    /// The item that set the cast off, or -1.
    std::int32_t m_FromItemId = -1;
    std::uint16_t m_FromItemLevel = 0;
    std::uint8_t m_Rank = 0;
    Vec2 m_Direction{};
    FIELDS(SpellCastInfo, m_SpellId, m_Point, m_FromItemId, m_FromItemLevel, m_Rank, m_Direction)
};

}  // namespace ebrin
