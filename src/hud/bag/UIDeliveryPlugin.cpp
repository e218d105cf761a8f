/*
 * Draws one page of the waiting items and opens the details of the one that is clicked. It works
 * from its own m_Items rather than from the player's inventory, and needs the player only to
 * exist.
 */
#include "hud/bag/UIDeliveryPlugin.h"

#include "engine/core/ProcessState.h"
#include "engine/scene/Register.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "hud/items/UIItemInformation.h"
#include "hud/slots/UIDragAndDropable.h"
#include "world/player/Player.h"

namespace ebrin {

REGISTER_COMPONENT(UIDeliveryPlugin);

int UIDeliveryPlugin::m_CurrentPage = 0;
ON_PROCESS_RESET(UIDeliveryPlugin::m_CurrentPage = 0);

void UIDeliveryPlugin::UpdateDelivery() {
    constexpr auto kKind = UIBagSlot::eInventoryType::Delivery;
    if (!Utils::ClientLocalPlayer()) return;
    // A shorter list falls back to its last page: on page 2, with 50 items left, MaxPage is 49 /
    // 40 = 1. An empty list gives -1 / 40, which is 0 in integer division.
    m_CurrentPage = std::min(m_CurrentPage, MaxPage());
    m_EmptyHint->SetActive(m_Items.empty());

    const std::vector<Ref<UIBagSlot>>& slots = ShowEmptyPage(static_cast<int>(m_Items.size()));
    for (int position = 0; position < std::ssize(slots); ++position) {
        // Stays within m_Items because the page has no more slots than items left: 50 items on
        // page 1 make 10 slots, for items 40 to 49.
        const Item& item = m_Items[m_CurrentPage * m_BagSize + position];
        // Set before ShowItem, which returns early for an item it can't show and would leave that
        // slot as it was.
        slots[position]->m_DragAndDropable->dropable = false;
        if (!ShowItem(position, item, kKind)) continue;
        // The item is captured by copy, so the click does not depend on m_Items staying unchanged.
        slots[position]->m_Button->m_OnClick.SetListener(this, [this, position, item] {
            SelectSlot(position);
            if (m_UIItemInformationCache) m_UIItemInformationCache->Show(item, kKind);
        });
    }
}

}  // namespace ebrin
