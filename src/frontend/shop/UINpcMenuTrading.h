/*
 * Declares a vendor panel that keeps the player's choice as an inventory index and redraws from it
 * in each update. The selling state is private, apart from sellIndex, while the buying fields are
 * public and optional.
 */
#pragma once

#include "engine/scene/Component.h"
#include "hud/items/ShownItem.h"

namespace ebrin {

class Button;
class InputField;
class Text;
class Toggle;
class UIDragAndDropable;
class UIInventorySlot;
class UINpcTradingSlot;

/// The plain vendor panel, which sells straight from the inventory.
class UINpcMenuTrading : public Component {
public:
    COMPONENT(UINpcMenuTrading, Component, m_ToggleButton, m_PanelBuy, m_PanelSell, m_InventorySlotPrefab, m_BagContent,
              sellSlot, sellAmountInput, sellCostsText, sellButton, m_ToolTipItemSell, buySlot, buyAmountInput,
              buyCostsText, buyButton, m_ToolTipItemBuy, slotPrefab, m_ContentForSell)

    void UpdateBag(const Player& player);

    void OnCreate() override;
    void OnUpdate() override;

    /// In the player's inventory.
    std::int32_t sellIndex = -1;

    // The buying half is left to add-ons.
    std::int32_t buyIndex = -1;
    OptionalRef<UIDragAndDropable> buySlot;
    OptionalRef<InputField> buyAmountInput;
    OptionalRef<Text> buyCostsText;
    OptionalRef<Button> buyButton;
    OptionalRef<Text> m_ToolTipItemBuy;
    OptionalRef<UINpcTradingSlot> slotPrefab;
    OptionalRef<SceneObject> m_ContentForSell;

private:
    void ShowChoice(const Item& item);
    // Used when sellIndex points at no slot; it also disables the sell button.
    void ShowNoChoice();
    void Sell();

    Ref<Toggle> m_ToggleButton;
    Ref<SceneObject> m_PanelBuy;
    Ref<SceneObject> m_PanelSell;
    Ref<UIInventorySlot> m_InventorySlotPrefab;
    Ref<SceneObject> m_BagContent;
    /// Its object has an Image and a UIShowToolTip.
    Ref<UIDragAndDropable> sellSlot;
    // Typed by the player, but ShowChoice replaces the text when it is out of range.
    Ref<InputField> sellAmountInput;
    Ref<Text> sellCostsText;
    Ref<Button> sellButton;
    Ref<Text> m_ToolTipItemSell;

    // The item as ShowChoice last drew it, which Sell compares with the slot before it sends
    // anything.
    ShownItem m_Shown;
    // Limited to the stack by ShowChoice; 0 before the first choice and for an empty slot.
    int m_SellAmount = 0;
};

}  // namespace ebrin
