/*
 * Opens the packed bundles and offers tests short ways to spawn templates, load scenes and fill
 * the catalogues. The constructor registers scene sources with the current world, which
 * LoadScene() then searches. Loading is driven from here: the methods step the world themselves
 * until the work is done.
 */
#include "tests/support/PackedContent.h"

#include <chrono>
#include <thread>

#include "app/CatalogueLoaders.h"
#include "engine/render/text/Font.h"
#include "engine/scene/Find.h"
#include "engine/scene/World.h"
#include "foundation/config/ContentRoot.h"
#include "foundation/scenes/SceneLoader.h"
#include "foundation/text/ClientScriptableString.h"
#include "frontend/login/UILogin.h"
#include "net/lobby/LobbyNetworkManager.h"
#include "sandbox/PackedBundles.h"

namespace ebrin {

PackedContent::PackedContent() {
    if (World::Exists()) World::Current().Scenes().AddSource(Content::BuiltIn());
    for (const BundleRef& bundle : sandbox::OpenPackedBundles()) {
        // Without a world the bundles are still opened for their assets, but no scene source is
        // added.
        if (World::Exists() && !bundle->ScenePaths().empty()) World::Current().Scenes().AddSource(bundle);
    }
    Get<ClientScriptableString>("catalogues/scriptablestring/interface")->Install();
    Font::SetDefault(Get<Font>("fonts/body"));
}

Ref<SceneObject> PackedContent::Spawn(std::string_view path, const Ref<SceneObject>& parent) const {
    return Instantiate(Get<Template>(path)->Root(), parent);
}

void PackedContent::LoadScene(const std::string& scene, LoadMode mode) const {
    SceneDirector& scenes = World::Current().Scenes();
    // A name that cannot be loaded as it stands gets an ending: "login" is then tried as
    // "login.xml".
    const auto load = scenes.Load(scenes.CanLoad(scene) ? scene : scene + ".xml", mode);
    while (!load->m_IsDone) World::Current().Step(Time::kFixedStep);
    if (load->m_Failed) throw BundleError("Cannot load the scene " + scene);
}

void PackedContent::LoadInterface() const {
    // Must be in place before the load, so that both components are switched off as the active
    // scene changes.
    const Subscription stayOffline = World::Current().Scenes().m_ActiveSceneChanged.Subscribe([](const Scene&) {
        FindFirst<LobbyNetworkManager>()->SetEnabled(false);
        FindFirst<UILogin>()->SetEnabled(false);
    });
    LoadScene("scenes/interface");
    // Only once the registry, filled as the whole scene starts, has found the front screens.
    FindByName("Front")->SetActive(false);
}

sandbox::ContentHost& PackedContent::Serve() {
    // The host is made once and kept; a further call returns the same one and sets the root again.
    if (!m_Host) m_Host = std::make_unique<sandbox::ContentHost>();
    Utils::m_CDNPath = m_Host->RootUrl();
    return *m_Host;
}

void PackedContent::LoadCatalogues() {
    Serve();
    // A temporary object that carries the routines, destroyed once the last loader has finished.
    const Ref<SceneObject> object = SceneObject::Create("Catalogues");
    const Ref<Component> host = object->AddComponent<SceneLoader>();
    for (const CatalogueLoader loader : CatalogueLoaders()) {
        // Finishes one loader before the next starts. The steps of 0 run frames without moving the
        // time on.
        for (const RoutineHandle loading = host->StartRoutine(loader(host, {}, {})); loading;) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            World::Current().Step(0);
        }
    }
    object->DestroyNow();
}

}  // namespace ebrin
