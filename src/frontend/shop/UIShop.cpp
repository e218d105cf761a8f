/*
 * Shows a vendor's goods and the player's sellable items on two tabs, and turns a selected entry
 * and an amount into a buy or sell command. Show fills both lists when the server opens the shop,
 * and UpdateSellItems replaces the second one after a sale. Selecting an entry resets the amount;
 * SetAmount then works out the total and whether the deal is possible, ShowAcceptPanel sums it up
 * and ConfirmDeal sends it. m_IsShop and m_SelectedSlot steer all of this, so they must be set
 * before the methods that read them.
 */
#include "frontend/shop/UIShop.h"

#include <algorithm>
#include <limits>

#include "engine/physics/Collider2D.h"
#include "engine/scene/Register.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "foundation/catalogues/ClientScriptableItem.h"
#include "foundation/geometry/Distances.h"
#include "hud/frames/ShownName.h"
#include "hud/items/UIHoverItemDetails.h"
#include "hud/items/UIItemInformation.h"
#include "hud/layout/OptionalParts.h"
#include "hud/portraits/UIPortrait.h"
#include "hud/registry/BalancePrefabs.h"
#include "hud/registry/UIUtils.h"
#include "world/player/Player.h"

namespace ebrin {
namespace {

// Entries beyond m_BagSize get no slot. Loops and selection share this limit, so that an accepted
// index has a slot to mark.
int ShownCount(const UIShop::Entries& entries) {
    return std::min(static_cast<int>(entries.size()), UIShop::m_BagSize);
}

/// Wide enough for any price and amount.
std::uint64_t TotalOf(const ItemShop& entry, int amount) {
    // Widened before multiplying: a price of 3,000,000,000 times 2 would not fit in 32 bits.
    return std::uint64_t{entry.GetPriceOfCurrency()} * static_cast<std::uint64_t>(amount);
}

// The meaning of m_Value depends on the type: an item's id, counted in the bags, or a value of
// eCurrency.
std::uint32_t HoldingOf(const Player& player, const ScriptableCurrency& currency) {
    return currency.m_Type == eCurrencyType::Item
               ? static_cast<std::uint32_t>(player.InventoryBagCountAmount(currency.m_Value))
               : player.GetCurrency(static_cast<eCurrency>(currency.m_Value));
}

std::string AmountLabel(int amount) {
    return "x" + std::to_string(amount);
}

// A currency that is neither of the two named ones nor an item leaves all three marks hidden.
void ShowCurrencyMark(const ScriptableCurrency& currency, Image& coins, Image& honor, Image& item) {
    coins.Object().SetActive(currency == ScriptableCurrency::Of(eCurrency::CrystalCoin));
    honor.Object().SetActive(currency == ScriptableCurrency::Of(eCurrency::Honor));
    item.Object().SetActive(currency.m_Type == eCurrencyType::Item);
    if (currency.m_Type != eCurrencyType::Item) return;
    const auto visual = ClientScriptableItem::GetClientScriptableItem(currency.m_Value);
    item.SetSprite(visual ? visual->m_Icon : nullptr);
}

}  // namespace

REGISTER_COMPONENT(UIShop);

void UIShop::OnCreate() {
    Listen(&PlayerCalls::TargetSendShop, this, &UIShop::Show);
    Listen(&PlayerCalls::TargetUpdateSale, this, &UIShop::UpdateSellItems);
}

void UIShop::OnUpdate() {
    if (!m_Panel->IsActive() || !m_Vendor || !m_Vendor->collider) return;
    const Ref<Player> player = Utils::ClientLocalPlayer();
    if (!player || !player->collider) return;
    // Walking out of reach of the vendor closes the shop.
    if (Utils::ClosestDistance(*m_Vendor->collider, *player->collider) > player->interactionRange) Hide();
}

void UIShop::Show(std::uint16_t shopId, std::uint32_t vendorNetId, const Entries& shop, const Entries& sell) {
    const Ref<Player> player = Utils::ClientLocalPlayer();
    if (!player) return;

    m_CurrentShop = shopId;
    m_PortraitPlayer->SetTarget(player);
    m_NameTarget->SetText("");
    if (const Ref<Entity> vendor = Utils::GetEntityWithNetID(vendorNetId)) {
        m_NameTarget->SetText(ShownName(*vendor));
        m_PortraitTarget->SetTarget(vendor);
        m_Vendor = vendor;
    }

    m_Panel->SetActive(true);
    // Clears the old mark and selection before the lists change under them. With nothing selected,
    // SetAmount(1) then only resets the number.
    UnSelectSlot();
    SetAmount(1);
    m_ItemsShop = shop;
    UpdateShopBag(m_ItemsShop, m_ContentShop);
    m_ItemsSell = sell;
    UpdateShopBag(m_ItemsSell, m_ContentBuyer);
    ShowShop();
}

void UIShop::UpdateSellItems(const Entries& sell) {
    // Has to be compared before the old list is overwritten. Selling part of a stack leaves, say,
    // 8 entries at 8 and the selection can stay; selling a whole stack makes them 7, and the old
    // index may now mean another item.
    m_ItemStillExists = sell.size() == m_ItemsSell.size();
    m_ItemsSell = sell;
    UpdateShopBag(m_ItemsSell, m_ContentBuyer);
    ShowFirstItem(true);
}

void UIShop::Hide() {
    UnSelectSlot();
    m_ItemStillExists = true;
    m_Panel->SetActive(false);
    if (UIUtils::m_UIHoverItemDetails) UIUtils::m_UIHoverItemDetails->Hide();
}

void UIShop::UpdateShopBag(const Entries& entries, const Ref<SceneObject>& container) {
    // With a bag size of 10, ten entries give 0 and the text "1/1", while eleven give 1 and "1/2".
    // An empty list counts as one page.
    const int maxPage = std::max(static_cast<int>(entries.size()) - 1, 0) / m_BagSize;
    m_Pagination->SetText("1/" + std::to_string(maxPage + 1));
    ShowIfPresent(m_LeftArrow, false);
    ShowIfPresent(m_RightArrow, maxPage > 0);

    const auto slots = UIUtils::BalancePrefabs(m_PrefabSlotSellerItem, ShownCount(entries), container);
    for (int i = 0; i < ShownCount(entries); ++i) {
        const ItemShop& entry = entries[i];
        UIBagSlot& slot = *slots[i];
        slot.Clean(i);
        // An entry without a template still takes up its slot, so slot positions keep matching
        // list indices.
        if (!entry.m_Item.ClientTemplate()) continue;

        slot.SetItem(entry.m_Item);
        slot.m_InventoryIndex = i;
        slot.m_InventoryType = UIBagSlot::eInventoryType::OtherInventory;
        slot.m_PriceGob->SetActive(!entry.m_Price.m_Prices.empty());
        slot.m_PriceText->SetText(std::to_string(entry.GetPriceOfCurrency()) + entry.m_ScriptableCurrency.m_Symbole);
        slot.m_Button->m_OnClick.SetListener(this, [this, i] { ShowItemInformation(i); });
    }
}

void UIShop::ShowTab(bool isShop) {
    // Set first, because the selection made at the end depends on the tab.
    m_IsShop = isShop;
    m_ShopGob->SetActive(isShop);
    m_ShopTextButton->SetActive(isShop);
    m_SellGob->SetActive(!isShop);
    m_SellGobButton->SetActive(!isShop);
    m_ItemStillExists = true;
    ShowFirstItem(false);
}

void UIShop::ShowFirstItem(bool afterTransaction) {
    // After a deal the same place is selected again, unless an entry vanished from the sell tab;
    // then the first usable entry is taken. When the place is kept but holds nothing usable, or
    // nothing was selected, the loop finds no match and the selection is cleared.
    const bool keepsPlace = afterTransaction && (m_IsShop || m_ItemStillExists);
    for (int i = 0; i < ShownCount(ActiveList()); ++i) {
        const Item& item = ActiveList()[i].m_Item;
        if (item.m_Id != 0 && item.ClientTemplate() && (!keepsPlace || i == m_SelectedSlot)) {
            return ShowItemInformation(i);
        }
    }
    UnSelectSlot();
}

void UIShop::ShowItemInformation(int index) {
    // Must come first: it hides the item information that is shown below, and SetAmount prices the
    // entry it selects.
    SelectSlot(index);
    SetAmount(1);
    const Item& item = ActiveList()[index].m_Item;
    m_UIItemInformationCache->Show(item, UIBagSlot::eInventoryType::OtherInventory);
    // When selling, the amount controls appear only for a stack of more than one.
    m_AmountScale->SetActive(m_IsShop || item.m_Amount > 1);
}

// The index must have a slot in the current tab's container. The old selection is cleared first,
// since doing it later would reset the new index to -1.
void UIShop::SelectSlot(int index) {
    UnSelectSlot();
    m_SelectedSlot = index;
    const Ref<SceneObject>& container = m_IsShop ? m_ContentShop : m_ContentBuyer;
    m_SelectionMark = container->Child(index)->GetComponent<UIBagSlot>()->m_SelectedIndicator;
    m_SelectionMark->SetActive(true);
}

void UIShop::UnSelectSlot() {
    ShowIfPresent(m_SelectionMark, false);
    m_SelectedSlot = -1;
    m_UIItemInformationCache->Hide();
    // A summary must not outlive the selection that it sums up.
    HideAcceptPanel();
}

// Null when nothing valid is selected. The pointer leads into the active list, so it must not be
// kept once that list is replaced.
const ItemShop* UIShop::SelectedEntry() const {
    return m_SelectedSlot >= 0 && m_SelectedSlot < ShownCount(ActiveList()) ? &ActiveList()[m_SelectedSlot] : nullptr;
}

void UIShop::SetAmount(int amount) {
    const Ref<Player> player = Utils::ClientLocalPlayer();
    if (!player) return;

    if (const ItemShop* entry = SelectedEntry()) {
        // A sale cannot exceed the stack: asking for 5 out of 3 gives 3.
        if (!m_IsShop) amount = std::min<int>(amount, entry->m_Item.m_Amount);
        const std::uint64_t total = TotalOf(*entry, amount);
        m_TotalPrice->SetText(std::to_string(total));
        ShowCurrencyMark(entry->m_ScriptableCurrency, *m_IconCC, *m_IconHP, *m_IconItem);
        // Active when the player cannot pay for the purchase, or when the item may not be sold.
        // ShowAcceptPanel reads this state back to refuse the deal.
        m_BackgroundButtonDisable->SetActive(m_IsShop ? HoldingOf(*player, entry->m_ScriptableCurrency) < total
                                                      : !entry->m_Item.sellable());
    }
    m_Amount = static_cast<std::uint16_t>(amount);
    m_AmountText->SetText(AmountLabel(amount));
}

void UIShop::AddAmount() {
    const ItemShop* entry = SelectedEntry();
    if (!m_IsShop && !entry) return;
    // Selling wraps around, so 3 of 3 is followed by 1; buying stops at kLargestStep. The entry
    // may be null when buying, so m_IsShop is tested first.
    const bool wraps = !m_IsShop && m_Amount >= entry->m_Item.m_Amount;
    SetAmount(wraps ? 1 : std::min(m_Amount + 1, kLargestStep));
}

void UIShop::SubAmount() {
    const ItemShop* entry = SelectedEntry();
    if (!m_IsShop && !entry) return;
    if (m_Amount > 1) return SetAmount(m_Amount - 1);
    // Going below 1 jumps to the largest amount: what the player can afford, or the whole stack.
    SetAmount(m_IsShop ? GetMaxAmount() : entry->m_Item.m_Amount);
}

int UIShop::GetMaxAmount() const {
    const Ref<Player> player = Utils::ClientLocalPlayer();
    const ItemShop* entry = SelectedEntry();
    if (!player || !entry) return 0;

    const std::uint32_t price = entry->GetPriceOfCurrency();
    // Avoids a division by zero for free goods, which no holding would limit.
    if (price == 0) return kLargestStep;
    // Rounds down: 1000 held at a price of 300 gives 3. The cap keeps the result within the type
    // of m_Amount.
    return static_cast<int>(std::min<std::uint32_t>(HoldingOf(*player, entry->m_ScriptableCurrency) / price,
                                                    std::numeric_limits<decltype(m_Amount)>::max()));
}

void UIShop::ShowAcceptPanel() {
    const ItemShop* entry = SelectedEntry();
    if (!entry || m_BackgroundButtonDisable->IsActive()) return;

    m_TitleBuy->SetActive(m_IsShop);
    m_TitleSell->SetActive(!m_IsShop);
    m_AcceptPanel->SetActive(true);
    m_PrefabSlotConfirmItem->Clean(-1);
    m_PrefabSlotConfirmItem->SetItem(entry->m_Item);
    m_NameConfirm->SetText(entry->m_Item.m_Name.Localised());
    m_AmountConfirm->SetText(AmountLabel(m_Amount));
    m_PriceConfirm->SetText(std::to_string(TotalOf(*entry, m_Amount)));
    ShowCurrencyMark(entry->m_ScriptableCurrency, *m_IconCCAccept, *m_IconHPAccept, *m_IconItemAccept);
}

void UIShop::HideAcceptPanel() {
    m_AcceptPanel->SetActive(false);
}

void UIShop::ConfirmDeal() {
    // Closes the summary even if the deal is dropped below; the selection stays, so the entry can
    // still be read.
    HideAcceptPanel();
    const Ref<Player> player = Utils::ClientLocalPlayer();
    const ItemShop* entry = SelectedEntry();
    // The amount is 0 when GetMaxAmount found that not even one can be afforded.
    if (!player || !entry || m_Amount == 0) return;

    if (m_IsShop) return player->CmdNpcBuyItem(m_SelectedSlot, m_Amount);
    // Buying names a place in the shop's list, but selling needs one in the inventory, so the item
    // is looked up there. A negative result means that it is gone, and nothing is sent.
    const int index = ShownItem::Of(entry->m_Item).IndexIn(*player);
    if (index >= 0) player->CmdNpcSellItem(index, m_Amount);
}

}  // namespace ebrin
