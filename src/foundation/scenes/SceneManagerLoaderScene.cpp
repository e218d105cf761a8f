#include "foundation/scenes/SceneManagerLoaderScene.h"

#include "engine/scene/Register.h"

namespace ebrin {

REGISTER_COMPONENT(SceneManagerLoaderScene);

}  // namespace ebrin
