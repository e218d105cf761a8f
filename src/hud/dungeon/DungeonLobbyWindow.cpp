/*
 * Switches a panel to match its flag, holding back only the opening until the lobby scene is
 * active.
 */
#include "hud/dungeon/DungeonLobbyWindow.h"

#include "engine/scene/Register.h"
#include "engine/scene/SceneDirector.h"
#include "engine/scene/World.h"

namespace ebrin {

REGISTER_COMPONENT(DungeonLobbyWindow);

void DungeonLobbyWindow::ApplySceneRule() {
    // Closing works on any map. While an opening waits, the panel is left as it is, so this must
    // be called again later.
    if (!m_Show || World::Current().Scenes().Active().Name() == m_MapLobby) m_Panel->SetActive(m_Show);
}

}  // namespace ebrin
