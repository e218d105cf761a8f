/*
 * Shows an entity's sparkle on the client of a player who may loot it, driven by the synchronised
 * list of looters. OnStartClient sets the first state, and OnLootersChanged keeps it current.
 */
#include "world/entity/EntityLoot.h"

#include "engine/net/Network.h"
#include "engine/net/sync/SyncLayout.h"
#include "engine/scene/Register.h"
#include "world/entity/Entity.h"

namespace ebrin {

REGISTER_COMPONENT(EntityLoot);

bool EntityLoot::IsLocalPlayerLooter() const {
    const Ref<NetworkIdentity> local = Network::LocalPlayer();
    return local && IsPlayerLooter(local->NetId());
}

void EntityLoot::DeclareState(SyncLayout& layout) {
    layout.Lists(m_Looters);
}

void EntityLoot::OnStartClient() {
    if (!m_Entity) m_Entity = Object().GetComponent<Entity>();
    m_Looters.Changed.Connect(this, &EntityLoot::OnLootersChanged);
    // The handler hears only later changes, so looters already listed are dealt with here.
    ShowGlitter(IsLocalPlayerLooter());
}

void EntityLoot::OnLootersChanged(SyncListOperation operation, int /*index*/, std::uint32_t netId) {
    const bool namesOnePlayer = operation == SyncListOperation::Add || operation == SyncListOperation::Remove;
    const Ref<NetworkIdentity> local = Network::LocalPlayer();
    // Adding or removing another player changes nothing here. An operation on the list as a whole,
    // such as a clear, hides the sparkle.
    if (!namesOnePlayer || (local && local->NetId() == netId)) ShowGlitter(operation == SyncListOperation::Add);
}

void EntityLoot::ShowGlitter(bool show) const {
    if (m_Entity && m_Entity->m_Glitter) m_Entity->m_Glitter->SetActive(show);
}

}  // namespace ebrin
