/*
 * Scales a bar to an entity's health, touching the panel and bar only when the value has changed.
 */
#include "appearance/views/UIHealthBarIndicator.h"

#include "engine/scene/Register.h"
#include "world/entity/Entity.h"

namespace ebrin {

REGISTER_COMPONENT(UIHealthBarIndicator);

void UIHealthBarIndicator::OnUpdate() {
    if (!m_Entity) m_Entity = Object().GetComponentInParents<Entity>();
    const float health = m_Entity ? m_Entity->HealthPercent() : 0;
    // The exchange stores the new value and compares the old one. The initial -1 lets a first
    // health of 0 through, which hides the panel.
    if (std::exchange(m_CacheHealthPct, health) == health) return;
    m_Panel->SetActive(health > 0);
    if (health > 0) m_Bar->SetLocalScale({health, 1, 0});
}

}  // namespace ebrin
