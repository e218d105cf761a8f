/*
 * Draws one page of the local player's bag and opens the details of the item that is clicked.
 * UpdateBag takes an empty page from UIItemPages, then looks up the item for each of its slots.
 * The page number is static, so turning the page in one view moves the others at their next
 * refresh.
 */
#include "hud/bag/UIBagPlugin.h"

#include "engine/core/ProcessState.h"
#include "engine/scene/Register.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "hud/items/UIItemAction.h"
#include "hud/items/UIItemInformation.h"
#include "hud/registry/UIUtils.h"
#include "world/player/Player.h"

namespace ebrin {

REGISTER_COMPONENT(UIBagPlugin);

int UIBagPlugin::m_CurrentPage = 0;
ON_PROCESS_RESET(UIBagPlugin::m_CurrentPage = 0);

int UIBagPlugin::MaxPage() const {
    const Ref<Player> player = Utils::ClientLocalPlayer();
    // Pages count from 0, hence the minus one: 40 places give 39 / 40 = 0, a single page, and 41
    // give 40 / 40 = 1.
    return player ? (player->InventorySize() - 1) / m_BagSize : 0;
}

void UIBagPlugin::Refresh() {
    if (const Ref<Player> player = Utils::ClientLocalPlayer()) UpdateBag(player->InventorySize());
}

void UIBagPlugin::UpdateBag(std::uint16_t inventorySize) {
    const Ref<Player> player = Utils::ClientLocalPlayer();
    if (!player) return;
    // A smaller bag can leave the page past the end. On page 2, a bag cut to 80 places has MaxPage
    // 1, so the view goes back to page 0.
    if (m_CurrentPage > MaxPage()) m_CurrentPage = 0;
    if (m_UIItemInformationCache) m_UIItemInformationCache->Refresh();

    const std::vector<Ref<UIBagSlot>>& slots = ShowEmptyPage(inventorySize);
    for (int position = 0; position < std::ssize(slots); ++position) {
        // Bag slots are numbered on through the pages: position 3 of page 1 is kFirstBagSlot + 43.
        const int index = player->GetItemIndexOnSlot(Item::kFirstBagSlot + m_CurrentPage * m_BagSize + position);
        // Nothing lies in this slot, which stays as empty as ShowEmptyPage left it.
        if (index < 0) continue;

        const Item& item = player->m_Inventory[index];
        if (!ShowItem(position, item, UIBagSlot::eInventoryType::PersonalBag)) continue;
        // The click keeps a ShownItem rather than the index, which Inspect looks up afresh in the
        // inventory as it is by then.
        slots[position]->m_Button->m_OnClick.SetListener(
            this, [this, position, shown = ShownItem::Of(item)] { Inspect(position, shown); });
    }
}

void UIBagPlugin::Inspect(int position, ShownItem item) {
    SelectSlot(position);
    if (UIUtils::m_UIItemAction) UIUtils::m_UIItemAction->Hide();
    const Ref<Player> player = Utils::ClientLocalPlayer();
    if (player && m_UIItemInformationCache) m_UIItemInformationCache->ShowBagItem(item.IndexIn(*player));
}

// Only sends the request; nothing is redrawn here.
void UIBagPlugin::SortInventory() {
    if (const Ref<Player> player = Utils::ClientLocalPlayer()) player->CmdSortInventory();
}

}  // namespace ebrin
