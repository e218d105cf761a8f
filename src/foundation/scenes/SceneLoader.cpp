/*
 * Resolves a bundle name to a loadable scene and starts its load. A built-in scene is used
 * directly. Otherwise the dependencies are opened, the bundle is fetched and swapped in as the
 * current one, and its scene paths are searched for the name. The current bundle and its paths are
 * static, so every loader shares them, and GetPathOfSubScene can find only scenes of the bundle
 * swapped in last.
 */
#include "foundation/scenes/SceneLoader.h"

#include <algorithm>

#include "engine/content/BundleRequest.h"
#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/scene/Register.h"
#include "engine/scene/World.h"
#include "foundation/content/ContentPaths.h"
#include "foundation/content/LoaderScriptable.h"
#include "foundation/text/Characters.h"

namespace ebrin {
namespace {

/// The first of the current paths in which the name, where it first occurs, is followed by the extension's dot.
const std::string* FindScenePath(std::string_view name) {
    const std::string wanted = Characters::ToLower(name);
    for (const std::string& path : SceneLoader::m_CurrentAssetScenesPath) {
        const std::string lowerPath = Characters::ToLower(path);
        const std::size_t found = lowerPath.find(wanted);
        // "town" matches "scenes/town.unity" but not "scenes/town_north.unity". A name that ends
        // the path reads the string's terminating null, which is no dot.
        if (found != std::string::npos && lowerPath[found + wanted.size()] == '.') return &path;
    }
    return nullptr;
}

bool IsBuiltInScene(std::string_view name) {
    return std::ranges::any_of(Content::BuiltInSceneNames(),
                               [&](const std::string& builtIn) { return EqualsIgnoringCase(builtIn, name); });
}

void ReplaceSceneBundle(const BundleRequest& fetched) {
    SceneDirector& scenes = World::Current().Scenes();
    BundleRef& current = SceneLoader::m_CurrentAssetBundle;
    // The old bundle must stop being a scene source before it is closed, and it is closed before
    // the new one opens, so two scene bundles are not held at once.
    if (current) scenes.RemoveSource(*current);
    Content::Close(current);

    current = fetched.Open();
    scenes.AddSource(current);
    SceneLoader::m_CurrentAssetScenesPath = current->ScenePaths();
}

}  // namespace

REGISTER_COMPONENT(SceneLoader);

BundleRef SceneLoader::m_CurrentAssetBundle;
std::vector<std::string> SceneLoader::m_CurrentAssetScenesPath;
ON_PROCESS_RESET(SceneLoader::m_CurrentAssetBundle = nullptr, SceneLoader::m_CurrentAssetScenesPath.clear());

Routine SceneLoader::LoadAssetScenePath(std::string bundleName, std::function<void(const std::string&)> result) {
    // Only the last path part is compared, so "maps/login" uses a built-in "login" and fetches
    // nothing.
    if (const std::string shortName(LastPathPart(bundleName)); IsBuiltInScene(shortName)) co_return result(shortName);

    co_await LoaderScriptable::OpenDependencies(bundleName);
    BundleRequest request = LoaderScriptable::RequestBundle(bundleName);
    co_await LoaderScriptable::WaitFor(request);
    // Leaving here keeps the previous bundle and its paths current.
    if (!request.Error().empty()) co_return LoaderScriptable::LogFailure(Utils::BundleAddress(bundleName), request);

    ReplaceSceneBundle(request);
    // The callback gets a copy, because the pointer leads into m_CurrentAssetScenesPath, which the
    // next swap overwrites.
    if (const std::string* path = FindScenePath(bundleName)) co_return result(std::string(*path));

    Log::Info("Total Paths");
    for (const std::string& path : m_CurrentAssetScenesPath) Log::Info("{}", path);
    Log::Error("Error login scene {}\nCount scene availables : {}", bundleName, m_CurrentAssetScenesPath.size());
}

std::string SceneLoader::GetPathOfSubScene(std::string_view subScene) {
    if (const std::string* path = FindScenePath(subScene)) return *path;
    throw std::runtime_error(fmt::format("Error login scene {}", subScene));
}

Routine SceneLoader::LoadAssetScene(std::string bundleName) {
    // The callback starts the load as a routine of its own, so this one does not wait for it.
    return LoadAssetScenePath(std::move(bundleName),
                              [self = Ref(this)](const std::string& scene) { self->LoadScene(scene); });
}

Routine SceneLoader::LoadAsynchronously(std::string scene) {
    for (const auto load = World::Current().Scenes().Load(scene); !load->m_IsDone;) co_await NextFrame{};
}

void SceneLoader::LoadScene(const std::string& scene) {
    // The routine takes the name by value, so the caller's string need not outlive this call.
    StartRoutine(LoadAsynchronously(scene));
}

}  // namespace ebrin
