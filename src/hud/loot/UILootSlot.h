#pragma once

#include "engine/scene/Component.h"

namespace ebrin {

class Button;
class Text;
class UIBagSlot;
struct Item;

/// An item and its name, as a row of a list.
class UILootSlot : public Component {
public:
    COMPONENT(UILootSlot, Component, m_Button, m_Slot, m_NameText)

    void ShowItem(const Item& item);

    Ref<Button> m_Button;
    Ref<UIBagSlot> m_Slot;
    Ref<Text> m_NameText;
};

}  // namespace ebrin
