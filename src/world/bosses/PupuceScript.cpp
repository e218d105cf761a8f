/*
 * Passes the synchronised fight phase to the boss's animator off the server, from a fixed update
 * that acts only when the phase has changed.
 */
#include "world/bosses/PupuceScript.h"

#include "engine/animation/Animator.h"
#include "engine/net/sync/SyncLayout.h"
#include "engine/scene/Find.h"
#include "engine/scene/Register.h"
#include "foundation/runtime/Role.h"
#include "world/creatures/Monster.h"
#include "world/dungeons/Swamp.h"
#include "world/navigation/NavMeshObstacle2D.h"

namespace ebrin {

REGISTER_COMPONENT(PupuceScript);
REGISTER_COMPONENT(PupuceSpellCollider);

void PupuceScript::DeclareState(SyncLayout& layout) {
    layout.Values(m_Step);
}

void PupuceScript::OnCreate() {
    m_DungeonScript = FindFirst<SwampDungeonScript>();
    m_Monster = Object().GetComponent<Monster>();
    m_Monster->m_HealthRecovery = false;
}

void PupuceScript::OnFixedUpdate() {
    if (Utils::IsServer() || m_Step == m_OldStep || !m_Monster || !m_Monster->animator) return;
    m_Monster->animator->SetInteger("PHASE", m_Step);
    // Recorded only after the animator has been told, so a tick without an animator is made good
    // by a later one. The start value 99 lets phase 0 through too.
    m_OldStep = m_Step;
}

}  // namespace ebrin
