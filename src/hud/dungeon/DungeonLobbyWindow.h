#pragma once

#include "engine/scene/Component.h"

namespace ebrin {

/// A window of a run's outcome. It waits until the player is back on the lobby map.
class DungeonLobbyWindow : public Component {
public:
    COMPONENT(DungeonLobbyWindow, Component, m_Panel, m_MapLobby)

protected:
    /// Brings the panel in line with m_Show.
    void ApplySceneRule();

    Ref<SceneObject> m_Panel;
    bool m_Show = false;

private:
    std::string m_MapLobby;
};

}  // namespace ebrin
