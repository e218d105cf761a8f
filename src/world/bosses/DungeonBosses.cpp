/*
 * Registers the dungeon boss scripts and, on the server, sets Cabrouille's monster insensible on
 * each update while its thunder spell is being cast, clearing it otherwise.
 */
#include "world/bosses/DungeonBosses.h"

#include "engine/scene/Register.h"
#include "foundation/runtime/Role.h"
#include "world/effects/Projectile.h"

namespace ebrin {

REGISTER_COMPONENT(BlackChicken);
REGISTER_COMPONENT(GolemMain);
REGISTER_COMPONENT(GolemFist);
REGISTER_COMPONENT(Shtunking);
REGISTER_COMPONENT(Cabrouille);

void Cabrouille::OnUpdate() {
    if (!Utils::IsServer() || !m_Monster) return;
    const Skill* skill = m_Monster->CurrentSkill();
    m_Monster->m_Insensible = skill && skill->m_Id == m_ThunderSpellId && skill->IsCasting();
}

}  // namespace ebrin
