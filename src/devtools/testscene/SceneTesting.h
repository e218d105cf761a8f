#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/SceneDirector.h"

namespace ebrin {

class PlayerTesting;

/// Runs the offline test scene: loads the catalogues, and puts an avatar into every scene that is loaded after it.
class SceneTesting : public Component {
public:
    COMPONENT(SceneTesting, Component, m_PlayerTestingPrefab, m_SpawnPosition)

    /// `position` is where the new scene's avatar will stand.
    void LoadScene(const std::string& name, Vec2 position);

    void OnStart() override;

    std::string m_LastSceneLoaded;

private:
    void OnSceneLoaded(const Scene& scene, LoadMode mode);

    Ref<PlayerTesting> m_PlayerTestingPrefab;
    Vec2 m_SpawnPosition;
};

}  // namespace ebrin
