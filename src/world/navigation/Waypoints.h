#pragma once

#include "engine/scene/Component.h"

namespace ebrin {

class EdgeCollider2D;

/// A closed round for a monster, drawn as an edge collider on or under its object. Without points, all give (0, 0).
class Waypoints : public Component {
public:
    COMPONENT(Waypoints, Component)

    void Init();
    void CalcPoints();

    Vec2 GetCurrentPointCoord() const { return PointAt(m_WayPointsCurrentIndex); }
    /// Moves the cursor on.
    Vec2 GetNextPointCoord();
    /// Leaves the cursor where it is.
    Vec2 GetPreviousPointCoord() const { return PointAt(m_WayPointsCurrentIndex + m_Points.size() - 1); }

    void ResetCursor() { m_WayPointsCurrentIndex = 0; }
    void ResetPath() { ResetCursor(); }
    void RestoreBackup() { m_Points = m_Backup; }

    void OnCreate() override { Init(); }

    /// In the world.
    std::vector<Vec2> m_Points;

private:
    Vec2 PointAt(std::size_t index) const { return m_Points.empty() ? Vec2() : m_Points[index % m_Points.size()]; }

    std::vector<Vec2> m_Backup;
    std::size_t m_WayPointsCurrentIndex = 0;
    Ref<EdgeCollider2D> m_EdgeCollider;
};

}  // namespace ebrin
