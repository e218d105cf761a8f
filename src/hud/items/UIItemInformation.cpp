/*
 * Fills a details window for one item and sends the commands of its buttons. ShowBagItem and
 * Refresh record an inventory index and end in Show, which draws everything; Show can also be
 * called directly for items outside the bag, which have no index. m_Shown holds the identity of
 * the item on display and m_CurrentItemIndex where it was last found. Use and Delete compare the
 * two before sending a command by index, because the inventory can shift while the window is open.
 */
#include "hud/items/UIItemInformation.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Register.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/UiRect.h"
#include "foundation/runtime/TutorialFlags.h"
#include "foundation/text/ClientScriptableString.h"
#include "hud/itembar/UIItembar.h"
#include "hud/layout/OptionalParts.h"
#include "hud/portraits/UIPortrait.h"
#include "world/player/Player.h"

namespace ebrin {
namespace {

constexpr Color kLevelTooLow{229 / 255.0f, 71 / 255.0f, 71 / 255.0f};

// The first test that fits names the item, so a quest item that can also be consumed reads as a
// quest item. One that fits none gets an empty text.
std::string KindText(const Item& item) {
    if (item.IsRecipe()) return Localised(eClientStrings::Recipe);
    if (item.IsQuestItem()) return Localised(eClientStrings::Quest);
    if (item.IsConsumable()) return Localised(eClientStrings::Consumable);
    if (item.IsBox()) return Localised(eClientStrings::Box);
    if (item.IsEquipment()) return Localised(eClientStrings::Equipment);
    return {};
}

/// A reward that is not rolled yet has negative values.
std::string StatText(std::int32_t value) {
    return value < 0 ? "?" : std::to_string(value);
}

}  // namespace

REGISTER_COMPONENT(UIItemInformation);

Provider<ITradeWindow> UIItemInformation::m_TradeWindow;

void UIItemInformation::ShowBagItem(int index) {
    m_CurrentItemIndex = -1;
    const Ref<Player> player = Utils::ClientLocalPlayer();
    if (!player) return;
    // Refresh passes -1 for an item that has left its slot, which closes the window here.
    if (index < 0) return Hide();

    // Set before Show, which looks for the previous item at this index: if it is there, an open
    // question stays open, as when Refresh follows an item from index 4 to 3.
    m_CurrentItemIndex = index;
    if (player->m_Inventory.IsIndex(index)) Show(player->m_Inventory[index], UIBagSlot::eInventoryType::PersonalBag);
}

void UIItemInformation::Show(const Item& item, UIBagSlot::eInventoryType kind) {
    const Ref<Player> player = Utils::ClientLocalPlayer();
    if (!player) return;

    if (kind != UIBagSlot::eInventoryType::PersonalBag) {
        // Without an index the check below fails, so both question windows close, and the use and
        // delete buttons find nothing to act on.
        m_CurrentItemIndex = -1;
        ShowIfPresent(m_TutoPanel, false);
    }
    // A question about the last item must not be answered for this one.
    if (!m_Shown.IsAt(*player, m_CurrentItemIndex)) {
        HideDeleteWindow();
        HideBeltWindow();
    }
    // Must come after the check above, which still needs the previous item's identity.
    m_Shown = ShownItem::Of(item);

    if (m_Portrait) m_Portrait->SetTarget(player);
    if (m_Slot) m_Slot->SetItem(item);
    m_ItemIcon->SetSprite(item.icon());
    m_TitleItem->SetText(item.m_Name.Localised());
    m_DescriptionItem->SetText(item.m_Description.Localised());
    m_Type->SetText(KindText(item));
    // An item with minimum level 0 is shown as level 1.
    m_LevelMinValue->SetText(std::to_string(std::max<int>(item.m_LevelMin, 1)));
    if (m_LevelMinBackground) {
        m_LevelMinBackground->SetColor(player->m_Level >= item.m_LevelMin ? Color::White() : kLevelTooLow);
    }
    ShowQuality(item.m_Quality);
    ShowStats(item);
    ShowButtons(item);
    ShowButtonRow(kind);

    Object().SetActive(true);
    // Comes last, once the texts are set and the optional rows are switched, since these decide
    // the size.
    UiRect::Of(Object()).RebuildLayout();
}

// Names and backgrounds are matched by position to the quality's numeric value, so a new quality
// needs an entry in both, in the same order. A value past the end leaves the previous name and
// background in place.
void UIItemInformation::ShowQuality(eQuality quality) {
    using enum eClientStrings;
    static constexpr std::array kNames{Poor, Common, Uncommon, Rare, Epic, Legendary};
    const std::array backgrounds{&m_Poor, &m_Common, &m_Uncommon, &m_Rare, &m_Epic, &m_Legendary};

    const std::size_t rank = ToUnderlying(quality);
    if (rank >= kNames.size()) return;
    m_Rarety->SetText(Localised(kNames[rank]));
    if (m_Background) m_Background->SetSprite(*backgrounds[rank]);
}

void UIItemInformation::ShowStats(const Item& item) {
    m_StatsGob->SetActive(item.IsEquipment());
    ShowIfPresent(m_DurabilityPanel, item.IsEquipment());
    SetItemLevelDisplay(item.IsEquipment());
    // Other items have no equipment data to read; the stat fields keep their old texts, hidden by
    // the calls above.
    if (!item.IsEquipment()) return;

    const ItemEquipmentData data = item.EquipmentData();
    m_ILevelValue->SetText(StatText(data.m_Tier));
    m_StatAttack->SetText(StatText(data.m_BonusAttack));
    m_StatDefense->SetText(StatText(data.m_BonusDefense));
    m_StatCrit->SetText(StatText(data.m_BonusCrit));
    if (m_DurabilityText) m_DurabilityText->SetText("1/1");
    if (m_DurabilityFill) m_DurabilityFill->SetFill(1);
}

void UIItemInformation::SetItemLevelDisplay(bool shown) {
    m_ILevelLabel->Object().SetActive(shown);
    m_ILevelValue->Object().SetActive(shown);
}

void UIItemInformation::ShowButtons(const Item& item) {
    ShowIfPresent(m_DestroyButton, item.destroyable() && !TutorialFlags::m_Current.m_TouchInProgress);
    // Only things used from the bag can go on the belt: a usable potion in a bag slot gets this
    // button, a sword does not.
    ShowIfPresent(m_BeltButton, item.IsInBagSlot() && item.IsUsable() && !item.IsEquipment());
    ShowIfPresent(m_UseButton, item.IsUsable());

    const bool equips = item.IsEquipment() && item.IsInBagSlot();
    const bool unequips = item.IsEquipment() && item.IsInEquipmentSlot(true);
    ShowIfPresent(m_IconEquip, equips);
    ShowIfPresent(m_IconUnequip, unequips);
    // The general icon stands in whenever the item can be neither put on nor taken off from where
    // it is.
    ShowIfPresent(m_IconUse, !equips && !unequips);
}

// Picks one row of the three: delivery goes before trade, and trade before the plain bag row.
void UIItemInformation::ShowButtonRow(UIBagSlot::eInventoryType kind) {
    const bool isDelivery = kind == UIBagSlot::eInventoryType::Delivery;
    ShowIfPresent(m_ButtonDeliveryPanel, isDelivery);
    ShowIfPresent(m_ButtonPersonalBagPanel, !isDelivery && !OpenTrade());
    ShowIfPresent(m_ButtonPersonalTradePanel, !isDelivery && OpenTrade());
}

// A window without a personal bag row ignores trading, so its use button keeps using items while a
// trade is open. Null means no trade for this window.
ITradeWindow* UIItemInformation::OpenTrade() const {
    ITradeWindow* trade = m_TradeWindow.Get();
    return m_ButtonPersonalBagPanel && trade && trade->IsShown() ? trade : nullptr;
}

void UIItemInformation::Refresh() {
    const Ref<Player> player = Utils::ClientLocalPlayer();
    // Items shown without a bag index are left as they are, since they have no place in the
    // inventory to follow.
    if (!player || m_CurrentItemIndex < 0) return;
    ShowBagItem(m_Shown.IndexIn(*player));
}

void UIItemInformation::Hide() {
    HideDeleteWindow();
    HideBeltWindow();
    m_CurrentItemIndex = -1;
    Object().SetActive(false);
}

void UIItemInformation::UseButton() {
    const Ref<Player> player = Utils::ClientLocalPlayer();
    if (!player) return;
    if (!m_Shown.IsAt(*player, m_CurrentItemIndex)) return Hide();

    if (const ITradeWindow* trade = OpenTrade()) {
        const int tradeSlot = trade->NextAvalaibleSlot();
        // No free trade slot: nothing is sent and the window stays open.
        if (tradeSlot < 0) return;
        // The trade command names the item by its bag slot, whereas CmdUseItem below takes the
        // inventory index.
        player->CmdSwapItemFromBagToTradeSlot(m_Shown.m_Slot, tradeSlot);
        return Hide();
    }
    player->CmdUseItem(m_CurrentItemIndex);
    // Equipment closes the window, while other items leave it open so that they can be used again.
    if (player->GetItemAtIndex(m_CurrentItemIndex).IsEquipment()) Hide();
}

void UIItemInformation::BeltButton() {
    if (!m_UIItemBarSwitcher) return;
    // Set before the switcher is shown, because its Press assigns whatever id is stored there. The
    // explicit update fills its slots at once instead of waiting for its timer.
    m_UIItemBarSwitcher->m_SwitcherItemId = m_Shown.m_Id;
    m_UIItemBarSwitcher->Object().SetActive(true);
    m_UIItemBarSwitcher->UpdateItemBar();
}

void UIItemInformation::HideBeltWindow() {
    if (m_UIItemBarSwitcher) m_UIItemBarSwitcher->Object().SetActive(false);
}

void UIItemInformation::DeleteButton() {
    const Ref<Player> player = Utils::ClientLocalPlayer();
    if (!player) return;
    // For a delivery no command is sent from here; the slot is cleared and the window closes.
    if (!m_DeliveryDelete && m_Shown.IsAt(*player, m_CurrentItemIndex)) player->CmdDeleteItem(m_CurrentItemIndex);
    if (m_Slot) m_Slot->Clean(-1);
    Hide();
}

void UIItemInformation::ShowDeleteWindow(bool isDelivery) {
    // Set at each opening, so an answer for a delivery cannot carry over to a bag item.
    m_DeliveryDelete = isDelivery;
    ShowIfPresent(m_PanelDestroy, true);
}

void UIItemInformation::HideDeleteWindow() {
    ShowIfPresent(m_PanelDestroy, false);
}

void UIItemInformation::OnUpdate() {
    // Closes the window when the local player is gone, as its buttons act through that player.
    if (!Utils::ClientLocalPlayer()) Hide();
}

}  // namespace ebrin
