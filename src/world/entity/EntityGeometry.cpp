/*
 * Works out where an entity faces, whether a point lies within its view, and which foe to target
 * next. Directions pass through HeadingOf, so the angles share one range, and GetRotation supplies
 * the facing that IsInAngle and IsInFront test against. Facing itself lives in the agent:
 * SetRotationToPoint turns it and broadcasts the result, which OnRpcChangeDirection applies at the
 * other end.
 */
#include <algorithm>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "foundation/geometry/Angles.h"
#include "foundation/geometry/Directions.h"
#include "world/entity/Entity.h"
#include "world/navigation/NavMeshAgent2D.h"

namespace ebrin {
namespace {

constexpr float kTargetingRadius = 8;
constexpr float kFieldOfView = 180;

// Moves zero and negative angles up a full turn: -90 becomes 270, and 0 becomes 360.
double HeadingOf(Vec2 direction) {
    const double degrees = Utils::AngleInDeg({}, direction);
    return degrees > 0 ? degrees : degrees + 360;
}

}  // namespace

REMOTE_BODY(Entity, RpcChangeDirection);

void Entity::OnRpcChangeDirection(Vec2 direction) {
    if (m_Agent) m_Agent->Face(direction);
}

float Entity::GetRadianWith(Vec2 point) const {
    return Utils::AngleInRad(Position(), point);
}

double Entity::GetAngleWith(Vec2 point) const {
    return HeadingOf(point - Position());
}

double Entity::GetRotation() const {
    if (!m_Agent) return HeadingOf(kDown);
    // The stored direction counts only while the agent is at rest, otherwise its velocity does.
    return HeadingOf(NearlyEqual(m_Agent->velocity(), Vec2()) ? m_Agent->m_Direction : m_Agent->velocity());
}

double Entity::GetRotation(Vec2 direction) const {
    if (!m_Agent) return HeadingOf(kDown);
    return HeadingOf(IsMonster() && !NearlyEqual(m_Agent->velocity(), Vec2()) ? m_Agent->velocity() : direction);
}

void Entity::SetRotationToPoint(Vec2 point) {
    if (!m_Agent) return;
    m_Agent->Face(Normalized(point - m_Agent->truePosition()));
    // Sent after Face, so that clients receive the direction the agent now holds.
    RpcChangeDirection(m_Agent->m_Direction);
}

bool Entity::IsInAngle(float angle, float offset, Vec2 point) const {
    // A point on the entity itself has no direction, so it counts as inside any cone.
    if (NearlyEqual(Position(), point)) return true;
    const double facing = GetRotation();
    // Facing 10 with a width of 180 gives raw bounds of -80 and 100, hence the normalising of all
    // three angles.
    return Utils::AngleIsInAngleRange(Utils::NormalizedAngle(GetAngleWith(point) + offset),
                                      Utils::NormalizedAngle(facing - angle / 2),
                                      Utils::NormalizedAngle(facing + angle / 2));
}

bool Entity::IsInFront(Vec2 point) const {
    return IsInAngle(kFieldOfView, 0, point);
}

Vec2 Entity::OrthonormalVector2(Vec2 vector, Vec2 whenZero) {
    return NearlyEqual(vector, Vec2()) ? whenZero : Utils::OrthonormalVector2(vector);
}

Ref<Entity> Entity::GetNextTargetNearest(const Ref<Entity>& current) const {
    std::vector<Ref<Entity>> foes;
    for (const auto& body :
         Physics2D::OverlapCircle(Position(), kTargetingRadius, LayerMask::Of({"Monster", "Player"}))) {
        const Ref<Entity> entity = body->Object().GetComponent<Entity>();
        if (entity && entity->m_Health != 0 && entity->m_Faction != ToUnderlying(eFaction::Ally))
            foes.push_back(entity);
    }
    if (foes.empty()) return {};

    // Pairs compare by distance first, and equal distances go to the lower health.
    const auto rank = [this](const Ref<Entity>& foe) { return std::pair(GetDistance(*foe), foe->m_Health); };
    std::stable_sort(foes.begin(), foes.end(), [&](const auto& a, const auto& b) { return rank(a) < rank(b); });

    // Having no target counts as having the nearest.
    const auto place = current ? std::find(foes.begin(), foes.end(), current) : foes.begin();
    // Steps to the next foe and wraps round. With A, B, C by distance, A leads to B and C back to
    // A, as does a current target not in the list. No target leads to B, or to A if it is alone.
    return foes.end() - place > 1 ? place[1] : foes.front();
}

}  // namespace ebrin
