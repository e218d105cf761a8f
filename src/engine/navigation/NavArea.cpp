/*
 * Turns an area's points, circle or box into one outline in world coordinates; blockers share the
 * code and differ only in IsWalkable().
 */
#include "engine/navigation/NavArea.h"

#include "engine/scene/Register.h"

namespace ebrin {

REGISTER_COMPONENT(NavArea);
REGISTER_COMPONENT(NavBlocker);

NavShape NavArea::Shape() const {
    constexpr int kDegreesPerSide = 15;
    std::vector<Vec2> outline = m_Points;
    if (outline.empty() && m_Radius > 0) {
        // Gives 360 / 15 = 24 corners on the rim.
        for (float degrees = 0; degrees < 360; degrees += kDegreesPerSide) {
            outline.push_back(m_Radius * Vec2(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))));
        }
    } else if (outline.empty()) {
        const Vec2 half = m_Size * 0.5f;
        outline = {-half, {half.x, -half.y}, half, {-half.x, half.y}};
    }
    // The centre is added first, so that it turns and scales with the object.
    for (Vec2& point : outline) point = Object().LocalToWorld().Point(point + m_Center);
    return {std::move(outline), IsWalkable()};
}

}  // namespace ebrin
