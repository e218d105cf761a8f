/*
 * Synchronises the portrait id and the state of an interactable on top of what Entity declares,
 * and passes a new state on to its animator.
 */
#include "world/objects/InteractableObject.h"

#include "appearance/EntityParts.h"
#include "engine/core/ProcessState.h"
#include "engine/net/sync/SyncLayout.h"
#include "engine/scene/Register.h"

namespace ebrin {

REGISTER_COMPONENT(InteractableObject);
REGISTER_COMPONENT(Chest);
REGISTER_COMPONENT(TriggerEvent);

std::vector<Ref<InteractableObject>> InteractableObject::s_SpawnedInteractableFromDB;
// The list is static, so without this its references would outlast a process reset.
ON_PROCESS_RESET(InteractableObject::s_SpawnedInteractableFromDB.clear());

void InteractableObject::DeclareState(SyncLayout& layout) {
    Entity::DeclareState(layout);
    layout.Values(m_IdPortrait, Hooked{m_ActualState, &InteractableObject::OnCosmeticStateChanged});
}

void InteractableObject::OnCosmeticStateChanged(std::int32_t state) {
    if (animator) animator->SetInteger("AnimationState", state);
}

}  // namespace ebrin
