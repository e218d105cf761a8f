#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <limits>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace ebrin {

// The y axis points up, in the world and on the screen.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec2i = glm::ivec2;

template <class V>
concept FloatVector = std::same_as<V, Vec2> || std::same_as<V, Vec3>;

/// The one way from a float to an integer: truncates, saturates, and gives 0 for NaN.
template <std::integral Integer = int>
constexpr Integer TruncateToInt(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (value != value) return 0;
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    return static_cast<Integer>(value);
}

/// Halves round to even.
template <std::integral Integer = int>
Integer RoundToInt(double value) {
    return TruncateToInt<Integer>(std::nearbyint(value));
}

inline int FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}

inline int CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}

/// NaN gives 0.
constexpr float Clamp01(float value) {
    return value > 0 ? std::min(value, 1.0f) : 0.0f;
}

/// `t` is clamped to 0..1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// Never overshoots.
template <class T>
T MoveTowards(const T& from, const T& to, float maxDistance) {
    const float distance = glm::distance(from, to);
    return distance <= maxDistance || distance == 0 ? to : from + (to - from) * (maxDistance / distance);
}

template <FloatVector V>
float SquaredLength(V vector) {
    return glm::dot(vector, vector);
}

/// A vector too short to have a direction gives zero.
template <FloatVector V>
V Normalized(V vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : V(0);
}

/// The game's equality of positions and directions.
template <FloatVector V>
bool NearlyEqual(V a, V b) {
    return SquaredLength(a - b) < 1e-10f;
}

template <FloatVector V>
bool IsFinite(V vector) {
    return !glm::any(glm::isnan(vector)) && !glm::any(glm::isinf(vector));
}

/// An axis-aligned rectangle. Its edges are part of it.
struct Rect {
    Vec2 m_Min;
    Vec2 m_Max;

    static Rect FromSize(Vec2 min, Vec2 size) { return {min, min + size}; }
    static Rect FromCenter(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    Vec2 Size() const { return m_Max - m_Min; }
    Vec2 Center() const { return (m_Min + m_Max) * 0.5f; }
    Vec2 ClosestPoint(Vec2 point) const { return glm::clamp(point, m_Min, m_Max); }
    bool Contains(Vec2 point) const { return Overlaps({point, point}); }
    bool Overlaps(const Rect& other) const {
        return m_Min.x <= other.m_Max.x && other.m_Min.x <= m_Max.x && m_Min.y <= other.m_Max.y &&
               other.m_Min.y <= m_Max.y;
    }
    bool HasArea() const { return m_Min.x < m_Max.x && m_Min.y < m_Max.y; }
    /// Has no area when they do not overlap.
    Rect Intersection(const Rect& other) const { return {glm::max(m_Min, other.m_Min), glm::min(m_Max, other.m_Max)}; }
    Rect Moved(Vec2 by) const { return {m_Min + by, m_Max + by}; }

    bool operator==(const Rect&) const = default;
};

/// A 2D placement: where the two axes and the origin of a local space end up.
struct Affine {
    Vec2 m_Right{1, 0};
    Vec2 m_Up{0, 1};
    Vec2 m_Origin;

    Vec2 Vector(Vec2 local) const { return m_Right * local.x + m_Up * local.y; }
    Vec2 Point(Vec2 local) const { return Vector(local) + m_Origin; }

    /// A space scaled down to nothing has no way back: every point then gives zero.
    Vec2 InversePoint(Vec2 point) const {
        const float determinant = m_Right.x * m_Up.y - m_Up.x * m_Right.y;
        if (determinant == 0) return {};
        const Vec2 offset = point - m_Origin;
        return Vec2(offset.x * m_Up.y - m_Up.x * offset.y, m_Right.x * offset.y - offset.x * m_Right.y) / determinant;
    }

    Affine Inverse() const {
        const Affine turn{m_Right, m_Up};
        return {turn.InversePoint({1, 0}), turn.InversePoint({0, 1}), InversePoint({})};
    }

    /// The smallest rectangle around a placed one.
    Rect Bounds(const Rect& local) const {
        const Vec2 size = local.Size();
        return Rect::FromCenter(Point(local.Center()), glm::abs(m_Right * size.x) + glm::abs(m_Up * size.y));
    }

    Affine operator*(const Affine& inner) const {
        return {Vector(inner.m_Right), Vector(inner.m_Up), Point(inner.m_Origin)};
    }

    bool operator==(const Affine&) const = default;
};

}  // namespace ebrin
