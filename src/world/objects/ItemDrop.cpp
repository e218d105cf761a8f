/*
 * Moves the object along a curve from its first position to m_EndPosition, frame by frame, until
 * it lands and m_DropFinish ends the work.
 */
#include "world/objects/ItemDrop.h"

#include "engine/net/sync/SyncLayout.h"
#include "engine/scene/Register.h"
#include "world/entity/Entity.h"
#include "world/navigation/NavMeshAgent2D.h"

namespace ebrin {
namespace {

constexpr Vec2 kLeapLift{0, 2};

}  // namespace

REGISTER_COMPONENT(ItemDrop);

void ItemDrop::DeclareState(SyncLayout& layout) {
    layout.Values(m_EndPosition);
}

void ItemDrop::OnStart() {
    m_StartPosition = Object().Position2D();
    // From (0, 0) to (4, 0) the control point is (2, 2), and the leap peaks at (2, 1).
    m_ControlPoint = Lerp(m_StartPosition, m_EndPosition, 0.5f) + kLeapLift;
    m_Entity = Object().GetComponent<Entity>();
}

void ItemDrop::OnLateUpdate() {
    if (m_DropFinish) return;
    if (!HasLanded()) {
        m_Count += m_Speed * Time::Delta();
        const Vec2 point = GetPoint(m_StartPosition, m_ControlPoint, m_EndPosition, m_Count);
        Object().SetPosition(Vec3(point, 0));
        if (m_Entity && m_Entity->m_Agent) m_Entity->m_Agent->SetNextPosition(point);
    }
    // Tested again after the move, so the frame that arrives also finishes the drop.
    m_DropFinish = HasLanded();
}

}  // namespace ebrin
