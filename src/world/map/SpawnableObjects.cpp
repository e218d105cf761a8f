/*
 * Hands its list to the network manager on creation and withdraws the same list when the component
 * is destroyed.
 */
#include "world/map/SpawnableObjects.h"

#include "engine/scene/Register.h"
#include "net/map/NetworkManagerMMO.h"

namespace ebrin {

REGISTER_COMPONENT(SpawnableObjects);

void SpawnableObjects::OnCreate() {
    NetworkManagerMMO::LoadSpawnableObjects(m_SpawnableObjects);
}

void SpawnableObjects::OnDestroy() {
    NetworkManagerMMO::UnloadSpawnableObjects(m_SpawnableObjects);
}

}  // namespace ebrin
