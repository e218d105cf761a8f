#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace ebrin {

/// The trigger area within which a zone of the map is loaded.
class SceneManagerLoaderScene : public Component {
public:
    COMPONENT(SceneManagerLoaderScene, Component, m_SceneName)

    std::string m_SceneName;
};

}  // namespace ebrin
