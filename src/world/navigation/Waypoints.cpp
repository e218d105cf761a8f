/*
 * Turns an edge collider's points into a round in world coordinates, with a copy for
 * RestoreBackup, and steps a cursor along it.
 */
#include "world/navigation/Waypoints.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Register.h"

namespace ebrin {

REGISTER_COMPONENT(Waypoints);

void Waypoints::Init() {
    m_EdgeCollider = Object().GetComponentInChildren<EdgeCollider2D>();
    if (m_EdgeCollider) {
        CalcPoints();
    } else {
        Log::Info("ERROR : Waypoints without EdgeCollider !");
    }
}

void Waypoints::CalcPoints() {
    m_Points = m_EdgeCollider->Points();
    for (Vec2& point : m_Points) point += Object().Position2D();
    m_Backup = m_Points;
}

Vec2 Waypoints::GetNextPointCoord() {
    // With three points the cursor goes 0, 1, 2 and back to 0.
    if (++m_WayPointsCurrentIndex >= m_Points.size()) ResetCursor();
    return GetCurrentPointCoord();
}

}  // namespace ebrin
