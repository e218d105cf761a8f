/*
 * Draws every number from one generator, seeded from the system on first use, so Seed makes what
 * follows repeatable.
 */
#include "engine/core/Random.h"

#include <numbers>
#include <random>

namespace ebrin::Random {
namespace {

std::mt19937& Generator() {
    static std::mt19937 generator{std::random_device()()};
    return generator;
}

}  // namespace

void Seed(std::uint32_t seed) {
    Generator().seed(seed);
}

int Int(int min, int end) {
    return end > min ? std::uniform_int_distribution(min, end - 1)(Generator()) : min;
}

float Float(float min, float max) {
    return Lerp(min, max, std::uniform_real_distribution<float>()(Generator()));
}

Vec2 InsideUnitCircle() {
    const float angle = Float(0, 2 * std::numbers::pi_v<float>);
    // The square root spreads points evenly by area: a quarter of them fall within half the
    // radius, as sqrt(0.25) = 0.5.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Float());
}

}  // namespace ebrin::Random
