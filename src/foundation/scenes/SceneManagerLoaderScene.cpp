/*
 * Turns contacts with a zone's trigger area into requests to load or unload the scene it names.
 */
#include "foundation/scenes/SceneManagerLoaderScene.h"

#include "engine/scene/Register.h"
#include "foundation/runtime/Role.h"
#include "foundation/scenes/LocalPlayerProbe.h"
#include "foundation/scenes/SceneManagerLoader.h"

namespace ebrin {
namespace {

// Both handlers ask this first, so a contact on a server, or by an object that the current probe
// does not own, changes nothing.
bool StreamsZones(const Collider2D& collider) {
    return !Utils::IsServer() && SceneManagerLoader::Instance && LocalPlayerProbe::m_Current &&
           LocalPlayerProbe::m_Current->Owns(collider.Object());
}

}  // namespace

REGISTER_COMPONENT(SceneManagerLoaderScene);

void SceneManagerLoaderScene::OnTriggerEnter(Collider2D& other) {
    if (StreamsZones(other)) SceneManagerLoader::Instance->LoadScene(m_SceneName);
}

void SceneManagerLoaderScene::OnTriggerExit(Collider2D& other) {
    if (StreamsZones(other)) SceneManagerLoader::Instance->UnLoadScene(m_SceneName);
}

}  // namespace ebrin
