#pragma once

#include "engine/scene/Component.h"

namespace ebrin {

class Player;
class UIMap;

/// Tells the world map, which sleeps while it is closed, where the player and its party are and what the server shows.
class UIMapFeed : public Component {
public:
    COMPONENT(UIMapFeed, Component, m_Map)

    void OnCreate() override;
    void OnUpdate() override;

private:
    /// Each map has a player object of its own, so a new one means a new picture.
    void FollowLocalPlayer();

    Ref<UIMap> m_Map;

    Ref<Player> m_Player;
};

}  // namespace ebrin
