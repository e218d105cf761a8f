#pragma once

#include "world/creatures/Monster.h"
#include "world/navigation/NavMesh2D.h"
#include "world/navigation/NavMeshAgent2D.h"

namespace ebrin {

/// Where the ground ends, seen from the boss: an attack that is sent along `direction` goes that far.
inline Vec2 ReachOf(const Monster& boss, Vec2 direction) {
    constexpr float kFarBeyond = 60;
    return NavMeshUtils2D::FirstHitOnRayCastNavMesh(*boss.m_Agent, boss.Position() + direction * kFarBeyond);
}

}  // namespace ebrin
