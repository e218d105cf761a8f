/*
 * Lets the player pick an inventory item and sell some of it to a vendor. A click on a bag slot
 * only stores sellIndex; OnUpdate redraws the bag and the chosen item from it in each frame, and
 * Sell sends the command and clears it. ShowChoice leaves the drawn item in m_Shown and the
 * checked amount in m_SellAmount, and Sell works from these two.
 */
#include "frontend/shop/UINpcMenuTrading.h"

#include <algorithm>

#include "engine/scene/Register.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/Toggle.h"
#include "foundation/runtime/Objects.h"
#include "foundation/text/Parsing.h"
#include "frontend/shop/VendorViews.h"
#include "hud/bag/PlainWindows.h"
#include "hud/registry/BalancePrefabs.h"
#include "hud/slots/UIDragAndDropable.h"
#include "hud/slots/UIShowToolTip.h"
#include "world/player/Player.h"

namespace ebrin {
namespace {

/// Null empties the slot.
void PresentItem(const Item* item, Image& picture, const UIDragAndDropable& handle) {
    picture.SetColor(Color::White().WithAlpha(item ? 1 : 0));
    picture.SetSprite(item ? item->icon() : nullptr);
    if (const auto tooltip = handle.Object().GetComponent<UIShowToolTip>()) {
        // An emptied slot keeps its old tooltip text, so the tooltip itself has to be switched
        // off.
        tooltip->SetEnabled(item != nullptr);
        if (item) tooltip->text = item->ToolTip();
    }
}

}  // namespace

REGISTER_COMPONENT(UINpcMenuTrading);

void UINpcMenuTrading::OnCreate() {
    m_ToggleButton->m_OnChange.SetListener(this, [this](bool buys) {
        m_PanelBuy->SetActive(buys);
        m_PanelSell->SetActive(!buys);
    });
    sellButton->m_OnClick.SetListener(this, [this] { Sell(); });
}

void UINpcMenuTrading::OnUpdate() {
    const Ref<Player> player = Utils::ClientLocalPlayer();
    if (!player) return;

    UpdateBag(*player);
    // Covers both no choice, which is -1, and an index that the inventory no longer has.
    if (player->m_Inventory.IsIndex(sellIndex)) {
        ShowChoice(player->m_Inventory[sellIndex]);
    } else {
        ShowNoChoice();
    }
    Utils::InvokeMany<UINpcMenuTrading>(*this, "Update_");
}

void UINpcMenuTrading::UpdateBag(const Player& player) {
    const auto slots = UIUtils::BalancePrefabs(m_InventorySlotPrefab, player.m_Inventory.Count(), m_BagContent);
    for (int i = 0; i < player.m_Inventory.Count(); ++i) {
        const Item& item = player.m_Inventory[i];
        UIInventorySlot& slot = *slots[i];
        slot.dragAndDropable->SetIndex(i);
        slot.dragAndDropable->dragable = true;
        // The index is captured by value, so each slot keeps its own.
        slot.button->m_OnClick.SetListener(this, [this, i] { sellIndex = i; });
        slot.amountText->SetText(std::to_string(item.m_Amount));
        PresentItem(&item, *slot.image, *slot.dragAndDropable);
    }
}

void UINpcMenuTrading::ShowChoice(const Item& item) {
    m_Shown = ShownItem::Of(item);
    // Holds the amount between 1 and the stack: with 20 in the slot, "50" becomes 20 and "0"
    // becomes 1. An empty slot gives 0, which disables the button below.
    m_SellAmount = std::min<int>(std::max(Extensions::ToInt(sellAmountInput->GetText()), 1), item.m_Amount);
    // The field is written only when its text differs, not in every frame.
    if (const std::string amount = std::to_string(m_SellAmount); amount != sellAmountInput->GetText()) {
        sellAmountInput->SetText(amount);
    }
    m_ToolTipItemSell->SetText(item.ToolTip());
    PresentItem(&item, *sellSlot->Object().GetComponent<Image>(), *sellSlot);
    sellButton->SetInteractable(m_SellAmount > 0);
}

void UINpcMenuTrading::ShowNoChoice() {
    PresentItem(nullptr, *sellSlot->Object().GetComponent<Image>(), *sellSlot);
    sellCostsText->SetText("0");
    sellButton->SetInteractable(false);
}

void UINpcMenuTrading::Sell() {
    const Ref<Player> player = Utils::ClientLocalPlayer();
    // The inventory can change between drawing and clicking; the sale goes ahead only if the slot
    // still holds the item that was shown.
    if (!player || !m_Shown.IsAt(*player, sellIndex)) return;
    // The exchange passes on the old index and leaves -1, so the next OnUpdate shows no choice.
    player->CmdNpcSellItem(std::exchange(sellIndex, -1), m_SellAmount);
    sellAmountInput->SetText("1");
    m_ToolTipItemSell->SetText("");
}

}  // namespace ebrin
