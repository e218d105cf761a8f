/*
 * Hands the interface bundle's name to the scene loader, which fetches and loads it.
 */
#include "foundation/scenes/InterfaceLoader.h"

#include "engine/scene/Register.h"
#include "foundation/scenes/SceneLoader.h"

namespace ebrin {

REGISTER_COMPONENT(InterfaceLoader);

Routine InterfaceLoader::StartLoadAssets() {
    return m_SceneLoader->LoadAssetScene(m_MobileInterface);
}

}  // namespace ebrin
