/*
 * Declares two components that carry references only: a member's row with its texts and buttons,
 * and a guild window with the prefab for such rows. Their fields are public because filling and
 * wiring them is left to other code.
 */
#pragma once

#include "engine/scene/Component.h"

// Views that only name the parts of a layout.

namespace ebrin {

class Button;
class Image;
class Text;

class UIGuildMemberSlot : public Component {
public:
    COMPONENT(UIGuildMemberSlot, Component, m_OnlineImage, m_NameText, m_LevelText, m_RankText, m_PromoteButton,
              m_DemoteButton, m_KickButton)

    Ref<Image> m_OnlineImage;
    Ref<Text> m_NameText;
    Ref<Text> m_LevelText;
    Ref<Text> m_RankText;
    Ref<Button> m_PromoteButton;
    Ref<Button> m_DemoteButton;
    Ref<Button> m_KickButton;
};

class UIGuild : public Component {
public:
    COMPONENT(UIGuild, Component, m_Panel, m_SlotPrefab)

    Ref<SceneObject> m_Panel;
    Ref<UIGuildMemberSlot> m_SlotPrefab;
};

}  // namespace ebrin
