#pragma once

#include "engine/scene/Component.h"

namespace ebrin {

class Button;
class Image;
class Text;

/// The look of what is worn in one slot. The other looks of the player's catalogue cannot be browsed yet.
class UICurrentAspectViewer : public Component {
public:
    COMPONENT(UICurrentAspectViewer, Component, m_ItemName, m_ItemIcon, m_EquipButton)

    void SetItemIndex(int slot) { m_IndexItem = slot; }

    void OnUpdate() override;

private:
    Ref<Text> m_ItemName;
    Ref<Image> m_ItemIcon;
    Ref<Button> m_EquipButton;

    /// A slot number.
    std::int32_t m_IndexItem = 0;
};

}  // namespace ebrin
