#pragma once

#include "engine/core/Math.h"

namespace ebrin {

class BindContext;
struct DataNode;

/// Indexes a Vec2. Layout works on one axis at a time, widths first, since heights depend on them.
enum Axis { kAxisX, kAxisY };

/// A stretch of one axis.
struct Interval {
    float m_Min = 0;
    float m_Length = 0;

    static Interval Of(const Rect& rect, Axis axis) { return {rect.m_Min[axis], rect.Size()[axis]}; }

    float At(float fraction) const { return m_Min + m_Length * fraction; }

    /// A stretch of that length at the low end for 0, at the high end for 1.
    Interval Aligned(float length, float fraction) const { return {m_Min + (m_Length - length) * fraction, length}; }
};

/// The room that something asks for along one axis.
struct Demand {
    float m_Least = 0;
    float m_Wanted = 0;

    Demand operator+(Demand other) const { return {m_Least + other.m_Least, m_Wanted + other.m_Wanted}; }
    Demand operator+(float length) const { return *this + Demand{length, length}; }
    Demand Max(Demand other) const { return {std::max(m_Least, other.m_Least), std::max(m_Wanted, other.m_Wanted)}; }
};

/// Room on the four sides of a rectangle. Written "all", "x y" or "left bottom right top".
struct Edges {
    Vec2 m_Low;
    Vec2 m_High;

    float Total(Axis axis) const { return m_Low[axis] + m_High[axis]; }
    Interval Inside(Interval outer, Axis axis) const {
        return {outer.m_Min + m_Low[axis], std::max(outer.m_Length - Total(axis), 0.0f)};
    }

    void Bind(const DataNode& node, BindContext& context);
};

/// A point or a part of a rectangle, in fractions from its bottom left corner.
///
/// Written as "center", "top", "bottom-left" and so on; "fill"; "fill-top" or "fill-left" for the whole of that side;
/// "fill-x" or "fill-y" for a line through the middle; or in numbers, "x y" or "left bottom right top".
struct Anchor {
    Vec2 m_Min{0.5f};
    Vec2 m_Max{0.5f};

    static Anchor At(Vec2 point) { return {point, point}; }
    static Anchor Fill() { return {Vec2(0), Vec2(1)}; }

    Vec2 Center() const { return (m_Min + m_Max) * 0.5f; }

    void Bind(const DataNode& node, BindContext& context);
};

}  // namespace ebrin
