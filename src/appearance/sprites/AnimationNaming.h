#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/records/Motion.h"

// A player's sprites are found by name: a stem ("Walk"), a facing ("Left") and a frame make "WalkLeft_3".

namespace ebrin {

inline constexpr std::array kFacings{Direction::Down, Direction::Left, Direction::Right, Direction::Up};

template <class Value>
using NameTable = std::map<std::string, Value, std::less<>>;

/// For the top and the bottom half of the body: the stems that each of its strips draws.
using StripNames = std::array<std::map<int, std::vector<std::string>>, 2>;

namespace Utils {

extern const std::map<Direction, std::string> m_DirectionToString;

/// Stem and facing to clip name.
extern const NameTable<std::map<Direction, std::string>> m_AnimationNamingForDirection;

/// Clip name to frame names. The weaponless "Wait" clips have none.
extern const NameTable<std::array<std::string, kFramesPerClip>> m_AnimationNamingDico;

/// The kinds that are drawn, from the last line of a texture to its first.
inline constexpr std::array<AnimationType, kAnimationLines> m_AnimationFrameNumber{AnimationType::CarrySword,
                                                                                   AnimationType::AttackSword,
                                                                                   AnimationType::CarryBow,
                                                                                   AnimationType::AttackBow,
                                                                                   AnimationType::CarryWand,
                                                                                   AnimationType::AttackWand,
                                                                                   AnimationType::Incantation,
                                                                                   AnimationType::LaunchSpellPositif,
                                                                                   AnimationType::LaunchSpellNegatif,
                                                                                   AnimationType::Walk,
                                                                                   AnimationType::Run,
                                                                                   AnimationType::Stop};

extern const StripNames m_NamingDicoReverse;

constexpr AnimationType AnimationOfLine(int line) {
    return m_AnimationFrameNumber.at(kAnimationLines - 1 - line);
}

/// False for the carrying poses that borrow the legs of the sword's.
constexpr bool IsBottomAnimation(AnimationType animation) {
    return animation != AnimationType::CarryWand && animation != AnimationType::CarryBow;
}

/// Empty for a clip without frames, and for a frame out of range.
std::string_view FrameName(std::string_view clip, int frame);

}  // namespace Utils
}  // namespace ebrin
