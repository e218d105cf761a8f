#include "engine/scene/Scene.h"

#include "engine/scene/Component.h"

namespace ebrin {

std::string_view SceneNameOf(std::string_view path) {
    path.remove_prefix(path.rfind('/') + 1);
    return path.substr(0, path.rfind('.'));
}

Scene::Scene(std::string path, std::unique_ptr<SceneObject> holder)
    : m_Path(std::move(path)), m_Holder(std::move(holder)) {
    if (!m_Holder) m_Holder.reset(new SceneObject(""));
    m_Holder->m_HeldScene = this;
}

void Scene::Close() {
    // Switching everything off first lets every OnDisable still reach the rest of the scene.
    m_Holder->SetActive(false);
    while (m_Holder->ChildCount() > 0) m_Holder->Child(0)->DestroyNow();
}

}  // namespace ebrin
