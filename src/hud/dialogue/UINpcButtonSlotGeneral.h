#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "foundation/records/Gossip.h"

namespace ebrin {

class Button;
class Text;

struct NpcButtonAndIcon {
    NPCMenuButtons m_Option = NPCMenuButtons::None;
    Ref<SceneObject> m_Icon;
    FIELDS(NpcButtonAndIcon, m_Option, m_Icon)
};

/// One option of a dialogue: with an icon on the first page, plain on the others.
class UINpcButtonSlotGeneral : public Component {
public:
    COMPONENT(UINpcButtonSlotGeneral, Component, m_TextNormal, m_TextDetail, m_Button, m_Disable, m_Normal, m_Details,
              m_ListButtonsIcon)

    void ResetIcon();
    void ActiveIcon(NPCMenuButtons kind);
    bool HasIcon(NPCMenuButtons kind) const;

    Ref<Text> m_TextNormal;
    Ref<Text> m_TextDetail;
    Ref<Button> m_Button;
    /// Covers an option that the player cannot pay for.
    Ref<SceneObject> m_Disable;
    Ref<SceneObject> m_Normal;
    Ref<SceneObject> m_Details;

private:
    std::vector<NpcButtonAndIcon> m_ListButtonsIcon;
};

}  // namespace ebrin
