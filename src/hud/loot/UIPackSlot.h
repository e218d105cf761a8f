#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace ebrin {

class Button;
class UIPackSlotItem;
struct ItemsLoot;

/// A group of items of which the player takes one.
class UIPackSlot : public Component {
public:
    COMPONENT(UIPackSlot, Component, m_PackItemLoot, m_Content, m_Button, m_ButtonDisable, m_ButtonValidate)

    void InitPack(const ItemsLoot& pack);
    /// -1 for none.
    void SelectedIndex(std::int8_t index);
    void CleanSelected();
    /// Takes it from the loot window that the pack is in.
    void ValidateGroupItem(std::int8_t index);

    std::int8_t m_GroupId = -1;
    std::int8_t m_Selected = -1;
    Ref<SceneObject> m_Content;
    /// Holds the validate button and its cover. Windows that only show a choice hide it.
    Ref<SceneObject> m_Button;

private:
    Ref<UIPackSlotItem> m_PackItemLoot;
    /// Covers the validate button while nothing is chosen.
    Ref<SceneObject> m_ButtonDisable;
    OptionalRef<Button> m_ButtonValidate;

    std::vector<Ref<UIPackSlotItem>> m_Views;
};

}  // namespace ebrin
