/*
 * Waits for the drop to land, rests, then draws the object from there to m_PositionEnd.
 * OnLateUpdate starts the timer and does the moving, while OnUpdate derives the scale from the
 * distance that is left.
 */
#include "world/objects/MagneticObject.h"

#include "engine/animation/Animator.h"
#include "engine/net/sync/SyncLayout.h"
#include "engine/scene/Register.h"
#include "world/entity/Entity.h"
#include "world/objects/ItemDrop.h"

namespace ebrin {
namespace {

constexpr float kRestSeconds = 1.5f;
constexpr float kSpeedOfOnePullASecond = 3;
/// It shrinks over this last share of the way.
constexpr float kShrinkingShare = 0.6f;
constexpr float kScalePerShare = 2;

}  // namespace

REGISTER_COMPONENT(MagneticObject);

void MagneticObject::DeclareState(SyncLayout& layout) {
    layout.Values(m_PositionEnd);
}

void MagneticObject::OnStartClient() {
    if (m_ItemDrop) m_DistanceTotal = glm::distance(m_PositionEnd, m_ItemDrop->m_EndPosition);
}

void MagneticObject::OnUpdate() {
    // Stops a division by zero, and leaves the scale alone while the distance is still -1.
    if (!(m_DistanceTotal > 0)) return;
    const float shareLeft = glm::distance(m_PositionEnd, Object().Position2D()) / m_DistanceTotal;
    // The scale stays at 1.2 until 0.6 of the way is left; at 0.3 it is 0.6, and on arrival 0.
    const float scale = kScalePerShare * std::min(kShrinkingShare, shareLeft);
    Object().SetLocalScale({scale, scale, 1});
}

void MagneticObject::OnLateUpdate() {
    if (!m_ItemDrop || !m_Object) return;
    // The exchange sets the flag as it tests it, so the routine starts only once.
    if (m_ItemDrop->m_DropFinish && !std::exchange(m_LaunchTimer, true)) StartRoutine(LaunchTimer());
    if (!m_TimerDone || NearlyEqual(Object().Position2D(), m_PositionEnd)) return;
    m_Count += m_Speed / kSpeedOfOnePullASecond * Time::Delta();
    Object().SetPosition(Vec3(Lerp(m_ItemDrop->m_EndPosition, m_PositionEnd, m_Count), 0));
}

Routine MagneticObject::LaunchTimer() {
    co_await Seconds{kRestSeconds};
    m_TimerDone = true;
}

}  // namespace ebrin
