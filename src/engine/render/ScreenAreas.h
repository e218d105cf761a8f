#pragma once

#include "engine/core/Math.h"

namespace ebrin {

/// The smallest rectangle that holds both; one without area adds nothing.
inline Rect Union(const Rect& a, const Rect& b) {
    if (!a.HasArea()) return b;
    if (!b.HasArea()) return a;
    return {glm::min(a.m_Min, b.m_Min), glm::max(a.m_Max, b.m_Max)};
}

/// The whole pixels that a rectangle has any share in.
inline Rect WholePixels(const Rect& rect) {
    return {glm::floor(rect.m_Min), glm::ceil(rect.m_Max)};
}

inline float AreaOf(const Rect& rect) {
    return rect.HasArea() ? rect.Size().x * rect.Size().y : 0;
}

}  // namespace ebrin
