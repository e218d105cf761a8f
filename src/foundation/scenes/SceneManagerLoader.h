#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "foundation/content/CatalogueLoader.h"

namespace ebrin {

class SceneManagerLoaderScene;
enum class LoadMode;

struct ZoneInfo {
    Ref<SceneManagerLoaderScene> m_SceneManagerLoaderScene;
    FIELDS(ZoneInfo, m_SceneManagerLoaderScene)
};

/// Loads the zones of a map beside it while the local player is near them. A server loads them all.
class SceneManagerLoader : public Component {
public:
    COMPONENT(SceneManagerLoader, Component, m_ZoneList)

    /// The newest one.
    static Ref<SceneManagerLoader> Instance;

    /// Brings a scene bundle and its dependencies into the cache, opening none: the scene's load opens them. Skips a
    /// name under "mobile".
    static Routine DownloadScene(Ref<Component> host, std::string bundleName, ProgressAction progress,
                                 ErrorAction error);

    /// Nothing happens while it is loaded or loading. One that is unloading is loaded again afterwards.
    void LoadScene(const std::string& scene);
    /// Nothing happens unless it is loaded.
    void UnLoadScene(const std::string& scene);

    void OnCreate() override;

    std::vector<ZoneInfo> m_ZoneList;
    /// Every scene that was reported loaded since this was created, the map itself included.
    std::set<std::string> m_LoadedScene;
    std::set<std::string> m_LoadingScene;
    std::set<std::string> m_UnLoadingScene;

private:
    Routine Load(std::string sceneName);
    Routine UnLoad(std::string sceneName);
    void OnSceneLoaded(const Scene& scene, LoadMode mode);
    void OnSceneUnloaded(const Scene& scene);

    /// No further trigger event will come for a zone that was entered again while it was unloading.
    std::set<std::string> m_WantedAgain;
};

}  // namespace ebrin
