#include "tests/support/PackedContent.h"

#include <chrono>
#include <thread>

#include "app/CatalogueLoaders.h"
#include "engine/content/BundleArchive.h"
#include "engine/content/BundleManifest.h"
#include "engine/platform/Files.h"
#include "engine/render/text/Font.h"
#include "engine/scene/World.h"
#include "foundation/config/ContentRoot.h"
#include "foundation/content/ContentPaths.h"
#include "foundation/content/LoaderAndUpdater.h"
#include "foundation/scenes/SceneLoader.h"
#include "foundation/text/ClientScriptableString.h"

namespace ebrin {
namespace {

BundleRef OpenFromDisk(const std::string& name) {
    const auto file = sandbox::ContentHost::PackedFolder() / Utils::GetAllCDNPathForPlatform() / name;
    auto bytes = Files::Read(file);
    if (!bytes) throw BundleError("The content has not been packed: there is no " + file.string());
    return Content::Open(name, std::make_shared<BundleArchive>(std::move(*bytes)));
}

}  // namespace

PackedContent::PackedContent() {
    LoaderAndUpdater::StoreManifest(OpenFromDisk(Utils::GetCDNPathForPlatform()));
    if (World::Exists()) World::Current().Scenes().AddSource(Content::BuiltIn());
    for (const std::string& name : LoaderAndUpdater::m_AssetManifest->BundleNames()) {
        const BundleRef bundle = OpenFromDisk(name);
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
    const auto load = scenes.Load(scenes.CanLoad(scene) ? scene : scene + ".xml", mode);
    while (!load->m_IsDone) World::Current().Step(Time::kFixedStep);
    if (load->m_Failed) throw BundleError("Cannot load the scene " + scene);
}

sandbox::ContentHost& PackedContent::Serve() {
    if (!m_Host) m_Host = std::make_unique<sandbox::ContentHost>();
    Utils::m_CDNPath = m_Host->RootUrl();
    return *m_Host;
}

void PackedContent::LoadCatalogues() {
    Serve();
    const Ref<SceneObject> object = SceneObject::Create("Catalogues");
    const Ref<Component> host = object->AddComponent<SceneLoader>();
    for (const CatalogueLoader loader : CatalogueLoaders()) {
        for (const RoutineHandle loading = host->StartRoutine(loader(host, {}, {})); loading;) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            World::Current().Step(0);
        }
    }
    object->DestroyNow();
}

}  // namespace ebrin
