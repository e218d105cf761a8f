/*
 * Runs the plain inventory and equipment windows from the frame update, and only while there is a
 * local player. The inventory window redraws its slots and gold when open, then calls its hooks;
 * the equipment window does nothing but call them.
 */
#include "hud/bag/PlainWindows.h"

#include "engine/scene/Register.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "foundation/runtime/Objects.h"
#include "hud/registry/BalancePrefabs.h"
#include "hud/slots/UIDragAndDropable.h"
#include "world/player/Player.h"

namespace ebrin {

REGISTER_COMPONENT(UIInventorySlot);
REGISTER_COMPONENT(UIEquipmentSlot);
REGISTER_COMPONENT(UICraftingIngredientSlot);
REGISTER_COMPONENT(UIIngredient);
REGISTER_COMPONENT(UICrafting);
REGISTER_COMPONENT(UIInventory);
REGISTER_COMPONENT(UIEquipment);
REGISTER_COMPONENT(UIStuff);

void UIInventory::OnUpdate() {
    const Ref<Player> player = Utils::ClientLocalPlayer();
    if (!player) return;

    if (panel->IsActive()) {
        int index = 0;
        // The slots are matched to the inventory on each update, and numbered in order from 0, so
        // a slot's index is its place in m_Inventory.
        for (const auto& slot : UIUtils::BalancePrefabs(slotPrefab, player->m_Inventory.Count(), content)) {
            slot->dragAndDropable->SetIndex(index++);
        }
        goldText->SetText(std::to_string(player->gold));
    }
    // Stands outside the panel check, so the hooks run for a closed window too, and after the
    // slots are up to date.
    Utils::InvokeMany<UIInventory>(*this, "Update_");
}

void UIEquipment::OnUpdate() {
    if (Utils::ClientLocalPlayer()) Utils::InvokeMany<UIEquipment>(*this, "Update_");
}

}  // namespace ebrin
