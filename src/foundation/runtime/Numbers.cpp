/*
 * Draws random integers and percentage rolls from the engine's random source. Both integer
 * functions share one template, and the percentage rolls are built on irand.
 */
#include "foundation/runtime/Numbers.h"

#include <random>

#include "engine/core/Random.h"

namespace ebrin::Utils {

namespace {

/// Lets a standard distribution draw from the game's seedable source, which cannot span 32 bits by itself.
struct DiceSource {
    using result_type = std::uint16_t;
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return std::numeric_limits<result_type>::max(); }
    // The sum is computed as an int, so 65535 + 1 gives 65536 and does not wrap to 0.
    result_type operator()() { return static_cast<result_type>(Random::Int(min(), max() + 1)); }
};

template <class Integer>
Integer RollBetween(Integer min, Integer max) {
    DiceSource source;
    // Equal or crossed bounds give min without a draw, because the distribution requires min <=
    // max.
    return max <= min ? min : std::uniform_int_distribution<Integer>(min, max)(source);
}

}  // namespace

eBonusEquipmentReward IsRandomValueFromSpec(eBonusEquipmentReward bonus) {
    using enum eBonusEquipmentReward;
    // The order settles a bonus with several specialities: the first match in this list is
    // returned.
    for (const auto speciality : {SpecDexterity, SpecIntellect, SpecStrenght}) {
        if (HasAny(bonus, speciality)) return speciality;
    }
    return None;
}

int irand(int min, int max) {
    return RollBetween(min, max);
}

std::uint32_t urand(std::uint32_t min, std::uint32_t max) {
    return RollBetween(min, max);
}

bool roll100(int percent) {
    // With 30, rolls of 1 to 30 succeed. Zero or less always fails, and 100 or more always
    // succeeds.
    return percent >= irand(1, 100);
}

bool roll100(float chance) {
    // The fraction of a percent is dropped: 0.255 becomes 25, and a chance below 0.01 becomes 0
    // and fails.
    return roll100(TruncateToInt(chance * 100));
}

}  // namespace ebrin::Utils
