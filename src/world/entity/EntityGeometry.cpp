#include <algorithm>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "foundation/geometry/Angles.h"
#include "foundation/geometry/Directions.h"
#include "world/entity/Entity.h"

namespace ebrin {
namespace {

constexpr float kTargetingRadius = 8;

double HeadingOf(Vec2 direction) {
    const double degrees = Utils::AngleInDeg({}, direction);
    return degrees > 0 ? degrees : degrees + 360;
}

}  // namespace

float Entity::GetRadianWith(Vec2 point) const {
    return Utils::AngleInRad(Position(), point);
}

double Entity::GetAngleWith(Vec2 point) const {
    return HeadingOf(point - Position());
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

    const auto rank = [this](const Ref<Entity>& foe) { return std::pair(GetDistance(*foe), foe->m_Health); };
    std::stable_sort(foes.begin(), foes.end(), [&](const auto& a, const auto& b) { return rank(a) < rank(b); });

    // Having no target counts as having the nearest.
    const auto place = current ? std::find(foes.begin(), foes.end(), current) : foes.begin();
    return foes.end() - place > 1 ? place[1] : foes.front();
}

}  // namespace ebrin
