#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace ebrin {

/// Hides a panel while a given map is the active scene.
class UIUnactivateOnScene : public Component {
public:
    COMPONENT(UIUnactivateOnScene, Component, m_MapName, m_Panel, m_DontReactive)

    void OnUpdate() override;

private:
    std::string m_MapName;
    Ref<SceneObject> m_Panel;
    /// Leaves it hidden on the maps that follow.
    bool m_DontReactive = false;
};

}  // namespace ebrin
