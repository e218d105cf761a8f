#pragma once

#include <cstdint>

#include "engine/core/Fields.h"
#include "engine/core/Math.h"

namespace ebrin {

enum class Direction : std::uint8_t { Down, Left, Right, Up, None };

enum class AnimationType : std::int8_t {
    None,
    Walk,
    Run,
    Stop,
    Wait,
    CarrySword,
    CarryWand,
    CarryBow,
    AttackSword,
    AttackWand,
    AttackBow,
    Incantation,
    LaunchSpellPositif,
    LaunchSpellNegatif
};

/// Of a player's sprites: how many of the kinds above are drawn, and with how many frames each.
inline constexpr int kAnimationLines = 12;
inline constexpr int kFramesPerClip = 8;

enum class eSpeedState : std::uint8_t { Walking, Sprinting };

enum class MovementType : std::uint8_t { NORMAL, KNOCKBACK };

struct MovementEvent {
    MovementType m_MovementType = MovementType::NORMAL;
    Vec2 m_Destination;
    /// -1 when the order names none.
    float m_Speed = -1;
    FIELDS(MovementEvent, m_MovementType, m_Destination, m_Speed)
};

}  // namespace ebrin
