#pragma once

#include <string>

#include "engine/physics/Collider2D.h"

namespace ebrin {

/// The trigger area within which a zone of the map is loaded.
class SceneManagerLoaderScene : public Component, public TriggerListener {
public:
    COMPONENT(SceneManagerLoaderScene, Component, m_Collider, m_SceneName)

    void OnTriggerEnter(Collider2D& other) override;
    void OnTriggerExit(Collider2D& other) override;

    Ref<Collider2D> m_Collider;
    std::string m_SceneName;
};

}  // namespace ebrin
