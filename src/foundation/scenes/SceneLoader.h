#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace ebrin {

class Bundle;

/// Turns the name of a scene bundle into a scene that the engine can load.
class SceneLoader : public Component {
public:
    COMPONENT(SceneLoader, Component)

    /// The one scene bundle that is open, or null.
    static std::shared_ptr<Bundle> m_CurrentAssetBundle;
    static std::vector<std::string> m_CurrentAssetScenesPath;

    /// Gives `result` the name of a built-in scene, or else opens the bundle's dependencies, fetches the bundle, makes
    /// it the current one and gives the path of its scene. A failure is logged, and `result` is then not called.
    static Routine LoadAssetScenePath(std::string bundleName, std::function<void(const std::string&)> result);

    /// Throws when no scene of the current bundle has that name.
    static std::string GetPathOfSubScene(std::string_view subScene);

    /// Ends once the scene is known. Its load goes on by itself.
    Routine LoadAssetScene(std::string bundleName);

    /// In place of every open scene.
    static Routine LoadAsynchronously(std::string scene);
    void LoadScene(const std::string& scene);
};

}  // namespace ebrin
