#pragma once

#include <cstdint>

#include "foundation/records/ItemKinds.h"

namespace ebrin::Utils {

constexpr bool MaskHasFlag(std::uint32_t mask, std::uint32_t flag) {
    return (mask & flag) == flag;
}

/// True when the mask has no bit outside `flag`.
constexpr bool MaskHasNotFlag(std::uint32_t mask, std::uint32_t flag) {
    return (mask & ~flag) == 0;
}

constexpr std::uint32_t MaskAddFlag(std::uint32_t mask, std::uint32_t flag) {
    return mask | flag;
}

constexpr std::uint32_t MaskClearFlag(std::uint32_t mask, std::uint32_t flag) {
    return mask & ~flag;
}

/// The lower bound wins when the bounds cross.
constexpr std::int64_t Clamp(std::int64_t value, std::int64_t min, std::int64_t max) {
    if (value < min) return min;
    return value > max ? max : value;
}

/// The highest speciality bit of the bonus.
eBonusEquipmentReward IsRandomValueFromSpec(eBonusEquipmentReward bonus);

/// Both bounds can come up.
int irand(int min, int max);
std::uint32_t urand(std::uint32_t min, std::uint32_t max);

bool roll100(int percent);
/// From 0 to 1, in whole percents.
bool roll100(float chance);

}  // namespace ebrin::Utils
