#pragma once

#include <cstdint>
#include <string_view>

namespace ebrin {

/// What the link makes of a name. Names are ASCII.
constexpr std::uint32_t StableHash(std::string_view name) {
    constexpr std::uint32_t kSeed = 23;
    constexpr std::uint32_t kFactor = 31;
    std::uint32_t hash = kSeed;
    for (const char letter : name) hash = hash * kFactor + static_cast<std::uint32_t>(letter);
    return hash;
}

constexpr std::uint32_t MethodHash(std::string_view className, std::string_view methodName) {
    constexpr std::uint32_t kClassFactor = 503;
    return StableHash(className) * kClassFactor + StableHash(methodName);
}

}  // namespace ebrin
