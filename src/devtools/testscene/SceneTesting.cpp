/*
 * Starts the loading of assets for the test scene and puts an avatar into each scene that is
 * loaded in single mode. LoadScene keeps the wanted position, and OnSceneLoaded moves the new
 * avatar there.
 */
#include "devtools/testscene/SceneTesting.h"

#include "devtools/testscene/LoaderAndUpdaterTesting.h"
#include "devtools/testscene/PlayerTesting.h"
#include "engine/scene/Find.h"
#include "engine/scene/Register.h"
#include "world/navigation/NavMeshAgent2D.h"

namespace ebrin {

REGISTER_COMPONENT(SceneTesting);

void SceneTesting::LoadScene(const std::string& name, Vec2 position) {
    World::Current().Scenes().Load(name);
    m_SpawnPosition = position;
    m_LastSceneLoaded = name;
}

void SceneTesting::OnStart() {
    // Without a loader the avatars still come, only undressed.
    if (const auto loader = FindFirst<LoaderAndUpdaterTesting>()) StartRoutine(loader->StartLoadAssets());
    World::Current().Scenes().m_SceneLoaded.Connect(this, &SceneTesting::OnSceneLoaded);
}

void SceneTesting::OnSceneLoaded(const Scene&, LoadMode mode) {
    // A scene loaded in another mode brings no further avatar.
    if (mode == LoadMode::Single) Instantiate(m_PlayerTestingPrefab)->m_Agent->Warp(m_SpawnPosition);
}

}  // namespace ebrin
