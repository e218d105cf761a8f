#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace ebrin {

class SceneLoader;

/// Ends start-up by loading the interface scene in place of the loader scene.
class InterfaceLoader : public Component {
public:
    COMPONENT(InterfaceLoader, Component, m_MobileInterface, m_SceneLoader)

    Routine StartLoadAssets();
    void LoadInterface() { StartRoutine(StartLoadAssets()); }

    /// The interface scene's bundle, on every platform.
    std::string m_MobileInterface;
    Ref<SceneLoader> m_SceneLoader;
};

}  // namespace ebrin
