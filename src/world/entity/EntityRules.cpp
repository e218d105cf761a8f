/*
 * Answers whether an entity may cast, move or be hit by a spell, from its auras, health, mana,
 * agent and cooldown clock. Nothing here changes the entity. CastCheckSelf joins the caster's own
 * conditions, while a target is judged through CheckIfCanBeApply, which leaves the decision to the
 * spell.
 */
#include "engine/core/Log.h"
#include "engine/net/Network.h"
#include "world/entity/Entity.h"
#include "world/navigation/NavMeshAgent2D.h"
#include "world/spells/Skills.h"
#include "world/spells/Spell.h"

namespace ebrin {

int Entity::GetSpellIndex(std::uint32_t spellId) const {
    return m_Skills.FindIndex([=](const Skill& skill) { return skill.m_Id == spellId; });
}

bool Entity::CanCast() const {
    return !HasAuraType(eAuraType::AuraSilence) && !HasAuraType(eAuraType::AuraStun);
}

bool Entity::CanMove() const {
    // speed() is 0 for an entity without an agent, so such an entity can never move.
    return !HasAuraType(eAuraType::AuraRoot) && !HasAuraType(eAuraType::AuraStun) && speed() > 0 && m_Health != 0;
}

bool Entity::CanCastWhileMoving(const Skill& skill) const {
    return HasAuraType(eAuraType::AuraAllowCastWhileMoving) || Skills::CanBeCastWhileMoving(skill);
}

bool Entity::CastCheckSelf(int skillIndex, bool checkSkillReady) const {
    if (!m_Skills.IsIndex(skillIndex)) return false;
    const Skill& skill = m_Skills[skillIndex];
    if (!SpellVisual::TemplateExist(skill.m_Id)) {
        Log::Info("CastCheckSelf : ERROR no spell template found, the spell may not be loaded !");
        return false;
    }
    return (!checkSkillReady || skill.IsReady()) && m_Health != 0 &&
           static_cast<std::uint32_t>(m_Mana) >= Skills::manaCosts(skill) && CanCast() &&
           GlobalCooldownRemaining() == 0;
}

bool Entity::CheckIfCanBeApply(const Spell& spell) const {
    return spell.HasTarget(*this);
}

float Entity::speed() const {
    return m_Agent ? m_Agent->speed() : 0;
}

bool Entity::IsKnockBack() const {
    return m_Agent && m_Agent->m_MovementType == MovementType::KNOCKBACK;
}

double Entity::GlobalCooldownRemaining() const {
    // With an end of 12.5, time 12.0 gives 0.5 and time 13.0 is clamped to 0, so CastCheckSelf can
    // compare with exactly 0.
    return std::max(0.0, m_GlobalCooldownEnd - Network::Time());
}

}  // namespace ebrin
