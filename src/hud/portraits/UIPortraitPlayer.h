#pragma once

#include "engine/scene/Component.h"

namespace ebrin {

class Button;
class Player;
class Text;
class UIHealthManaXP;

/// The local player's own plate. Pressing it makes the player target itself.
class UIPortraitPlayer : public Component {
public:
    COMPONENT(UIPortraitPlayer, Component, m_ButtonOpenMenu, m_PlayerName, m_GuildName, m_LevelText, m_Bars)

    /// The plate takes each new local player by itself.
    void SetTarget(const Ref<Player>& player);
    void UpdateGuildName();

    void OnFixedUpdate() override;

private:
    Ref<Button> m_ButtonOpenMenu;
    OptionalRef<Text> m_PlayerName;
    OptionalRef<Text> m_GuildName;
    Ref<Text> m_LevelText;
    OptionalRef<UIHealthManaXP> m_Bars;
    Ref<Player> m_Target;
};

}  // namespace ebrin
