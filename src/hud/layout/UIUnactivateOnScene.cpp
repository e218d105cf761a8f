/*
 * Polls the active scene's name on each update: on m_MapName the panel is forced off, elsewhere it
 * is forced on unless m_DontReactive is set.
 */
#include "hud/layout/UIUnactivateOnScene.h"

#include "engine/scene/Register.h"
#include "engine/scene/SceneDirector.h"
#include "engine/scene/World.h"

namespace ebrin {

REGISTER_COMPONENT(UIUnactivateOnScene);

void UIUnactivateOnScene::OnUpdate() {
    if (World::Current().Scenes().Active().Name() == m_MapName) {
        m_Panel->SetActive(false);
    } else if (!m_DontReactive) {
        m_Panel->SetActive(true);
    }
}

}  // namespace ebrin
