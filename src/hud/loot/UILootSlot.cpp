/*
 * Fills one row of a list and can be called again on a reused row, since the slot is cleaned
 * before the new item is set.
 */
#include "hud/loot/UILootSlot.h"

#include "engine/scene/Register.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "hud/slots/UIBagSlot.h"

namespace ebrin {

REGISTER_COMPONENT(UILootSlot);

void UILootSlot::ShowItem(const Item& item) {
    m_Slot->Clean(-1);
    m_Slot->SetItem(item);
    // The whole row is one button.
    m_Slot->m_Button->SetEnabled(false);
    m_NameText->SetText(item.m_Name.Localised());
}

}  // namespace ebrin
