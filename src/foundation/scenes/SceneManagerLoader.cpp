/*
 * Streams zone scenes in and out beside the main scene, and can fetch a scene's bundles ahead of
 * use. Requests go through LoadScene and UnLoadScene, which record names in sets so that a
 * repeated request starts nothing new. The routines only drive the engine. The scene signals then
 * move a name from loading to loaded, or remove it after an unload, and the loading screen reads
 * the same sets.
 */
#include "foundation/scenes/SceneManagerLoader.h"

#include "engine/content/BundleRequest.h"
#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/scene/Register.h"
#include "engine/scene/World.h"
#include "foundation/content/ContentPaths.h"
#include "foundation/content/LoaderScriptable.h"
#include "foundation/runtime/Role.h"
#include "foundation/scenes/SceneManagerLoaderScene.h"

namespace ebrin {

REGISTER_COMPONENT(SceneManagerLoader);

Ref<SceneManagerLoader> SceneManagerLoader::Instance;

Routine SceneManagerLoader::DownloadScene(Ref<Component> host, std::string bundleName, ProgressAction progress,
                                          ErrorAction error) {
    // Bundles whose first path part is "mobile" are skipped, dependencies included.
    if (Split(bundleName, '/').front() == "mobile") co_return;

    for (const std::string& dependency : LoaderScriptable::DependenciesOf(bundleName)) {
        Log::Info("Load Dependencie");
        if (Content::FindOpen(dependency)) continue;
        // Dependencies are fetched one after another, each awaited before the next starts, and all
        // before the scene's own bundle.
        const RoutineHandle fetch =
            host->StartRoutine(LoaderScriptable::DownloadAssetBundle(host, dependency, {}, {}, error, false));
        co_await fetch;
    }

    Log::Info("Download from CDN {} {}", bundleName, Utils::BundleAddress(bundleName));
    BundleRequest request = LoaderScriptable::PrefetchBundle(bundleName);
    co_await LoaderScriptable::WaitFor(request, progress);
    if (request.Error().empty()) co_return;
    Log::Error("{}", request.Error());
    if (error) error(request.Error());
}

void SceneManagerLoader::OnCreate() {
    Instance = this;
    if (Utils::IsServer()) {
        // A server loads every zone at once instead of waiting for a player to come near.
        for (const ZoneInfo& zone : m_ZoneList) LoadScene(zone.m_SceneManagerLoaderScene->m_SceneName);
    }
    World::Current().Scenes().m_SceneLoaded.Connect(this, &SceneManagerLoader::OnSceneLoaded);
    World::Current().Scenes().m_SceneUnloaded.Connect(this, &SceneManagerLoader::OnSceneUnloaded);
}

void SceneManagerLoader::LoadScene(const std::string& scene) {
    // A scene being unloaded still counts as loaded, so the next line starts nothing. The wish is
    // kept here, and OnSceneUnloaded acts on it.
    if (m_UnLoadingScene.contains(scene)) m_WantedAgain.insert(scene);
    if (!m_LoadedScene.contains(scene) && m_LoadingScene.insert(scene).second) StartRoutine(Load(scene));
}

void SceneManagerLoader::UnLoadScene(const std::string& scene) {
    // The latest request wins: this cancels a reload that was waiting for the unload to end.
    m_WantedAgain.erase(scene);
    if (m_LoadedScene.contains(scene) && m_UnLoadingScene.insert(scene).second) StartRoutine(UnLoad(scene));
}

Routine SceneManagerLoader::Load(std::string sceneName) {
    SceneDirector& scenes = World::Current().Scenes();
    if (scenes.FindOpen(sceneName)) co_return;

    Log::Info("LoadAsync scene : {}", sceneName);
    // Additive, so the main scene and the other zones stay open.
    const auto load = scenes.Load(sceneName, LoadMode::Additive);
    while (!load->m_IsDone) co_await NextFrame{};
    // The loading screen waits for this list to empty, and a zone that has failed is never reported.
    if (load->m_Failed) m_LoadingScene.erase(sceneName);
}

Routine SceneManagerLoader::UnLoad(std::string sceneName) {
    SceneDirector& scenes = World::Current().Scenes();
    if (!scenes.FindOpen(sceneName)) co_return;
    for (const auto unload = scenes.Unload(sceneName); !unload->m_IsDone;) co_await NextFrame{};
}

void SceneManagerLoader::OnSceneLoaded(const Scene& scene, LoadMode) {
    const std::string name(scene.Name());
    // Any scene reported while this is connected is recorded, whether or not it is in the zone
    // list.
    if (m_LoadedScene.insert(name).second) m_LoadingScene.erase(name);
}

void SceneManagerLoader::OnSceneUnloaded(const Scene& scene) {
    const std::string name(scene.Name());
    // Both names must go before LoadScene is called. Otherwise it would take the scene as still
    // loaded and unloading, and would only note the wish again.
    m_UnLoadingScene.erase(name);
    m_LoadedScene.erase(name);
    if (m_WantedAgain.erase(name) > 0) LoadScene(name);
}

}  // namespace ebrin
