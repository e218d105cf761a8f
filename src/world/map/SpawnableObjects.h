#pragma once

#include "engine/scene/Component.h"

namespace ebrin {

/// Templates that the server may spawn only while the scene that holds this list is loaded.
class SpawnableObjects : public Component {
public:
    COMPONENT(SpawnableObjects, Component, m_SpawnableObjects)

    void OnCreate() override;
    void OnDestroy() override;

    std::vector<Ref<SceneObject>> m_SpawnableObjects;
};

}  // namespace ebrin
