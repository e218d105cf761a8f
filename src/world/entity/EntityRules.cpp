#include "engine/net/Network.h"
#include "world/entity/Entity.h"

namespace ebrin {

int Entity::GetSpellIndex(std::uint32_t spellId) const {
    return m_Skills.FindIndex([=](const Skill& skill) { return skill.m_Id == spellId; });
}

bool Entity::CanCast() const {
    return !HasAuraType(eAuraType::AuraSilence) && !HasAuraType(eAuraType::AuraStun);
}

double Entity::GlobalCooldownRemaining() const {
    return std::max(0.0, m_GlobalCooldownEnd - Network::Time());
}

}  // namespace ebrin
