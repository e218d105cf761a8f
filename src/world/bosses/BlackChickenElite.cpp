/*
 * Synchronises isRolling and copies it on each update to the animator's "Roll" flag, doing nothing
 * while the monster or its animator is missing.
 */
#include "world/bosses/BlackChickenElite.h"

#include "engine/animation/Animator.h"
#include "engine/net/sync/SyncLayout.h"
#include "engine/scene/Register.h"

namespace ebrin {

REGISTER_COMPONENT(BlackChickenElite);

void BlackChickenElite::DeclareState(SyncLayout& layout) {
    layout.Values(isRolling);
}

void BlackChickenElite::OnUpdate() {
    if (m_Monster && m_Monster->animator) m_Monster->animator->SetBool("Roll", isRolling);
}

}  // namespace ebrin
