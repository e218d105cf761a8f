/*
 * On a server, counts a zone's remaining seconds down and destroys its object over the network at
 * zero.
 */
#include "world/spells/SpellEffectZoneParam.h"

#include "engine/net/Network.h"
#include "engine/scene/Register.h"
#include "foundation/runtime/Role.h"

namespace ebrin {

REGISTER_COMPONENT(SpellEffectZoneParam);

void SpellEffectZoneParam::OnUpdate() {
    if (!Utils::IsServer()) return;
    m_DepopTimer -= Time::Delta();
    if (m_DepopTimer <= 0) Network::Destroy(Object());
}

}  // namespace ebrin
