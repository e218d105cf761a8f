#pragma once

#include "engine/core/Provider.h"
#include "hud/items/ShownItem.h"
#include "hud/slots/UIBagSlot.h"

namespace ebrin {

class UIItembar;
class UIPortrait;

/// What the item details ask of the player-to-player trade.
class ITradeWindow {
public:
    virtual bool IsShown() const = 0;
    /// The first free slot of the player's own offer, or -1.
    virtual int NextAvalaibleSlot() const = 0;

protected:
    ~ITradeWindow() = default;
};

/// One item in detail, with what can be done to it: the theme's `itemdetails`. It switches its own object.
class UIItemInformation : public Component {
public:
    // clang-format off
    COMPONENT(UIItemInformation, Component,
              m_PanelDestroy, m_Slot, m_TitleItem, m_DescriptionItem, m_Type, m_Rarety, m_Portrait, m_ItemIcon,
              m_Background, m_Poor, m_Common, m_Uncommon, m_Rare, m_Epic, m_Legendary, m_StatsGob, m_StatAttack,
              m_StatDefense, m_StatCrit, m_ILevelValue, m_ILevelLabel, m_LevelMinValue, m_LevelMinBackground,
              m_DurabilityPanel, m_DurabilityText, m_DurabilityFill, m_TutoPanel, m_ButtonPersonalBagPanel,
              m_ButtonDeliveryPanel, m_ButtonPersonalTradePanel, m_UseButton, m_IconUse, m_IconEquip, m_IconUnequip,
              m_DestroyButton, m_BeltButton, m_UIItemBarSwitcher)
    HANDLERS(CloseButton, UseButton, BeltButton, HideBeltWindow, DeleteButton, ShowDeleteWindow, HideDeleteWindow)
    // clang-format on

    static Provider<ITradeWindow> m_TradeWindow;

    /// By its index in the local player's inventory. The buttons act only on an item that was shown this way.
    void ShowBagItem(int index);
    void Show(const Item& item, UIBagSlot::eInventoryType kind);
    /// Shows its inventory item anew, or closes when another has taken that place.
    void Refresh();
    void Hide();
    bool IsShown() const { return Object().IsActive(); }

    void CloseButton() { Hide(); }
    void UseButton();
    void BeltButton();
    void HideBeltWindow();
    void DeleteButton();
    void ShowDeleteWindow(bool isDelivery);
    void HideDeleteWindow();
    void SetItemLevelDisplay(bool shown);

    void OnUpdate() override;

    std::int32_t m_CurrentItemIndex = -1;
    OptionalRef<SceneObject> m_UseButton;
    OptionalRef<SceneObject> m_BeltButton;

private:
    void ShowQuality(eQuality quality);
    void ShowStats(const Item& item);
    void ShowButtons(const Item& item);
    void ShowButtonRow(UIBagSlot::eInventoryType kind);
    /// Null outside a trade, and for a window without the bag's buttons.
    ITradeWindow* OpenTrade() const;

    OptionalRef<SceneObject> m_PanelDestroy;
    OptionalRef<UIBagSlot> m_Slot;
    Ref<Text> m_TitleItem;
    Ref<Text> m_DescriptionItem;
    Ref<Text> m_Type;
    Ref<Text> m_Rarety;
    OptionalRef<UIPortrait> m_Portrait;
    Ref<Image> m_ItemIcon;
    OptionalRef<Image> m_Background;
    AssetRef<Sprite> m_Poor;
    AssetRef<Sprite> m_Common;
    AssetRef<Sprite> m_Uncommon;
    AssetRef<Sprite> m_Rare;
    AssetRef<Sprite> m_Epic;
    AssetRef<Sprite> m_Legendary;
    Ref<SceneObject> m_StatsGob;
    Ref<Text> m_StatAttack;
    Ref<Text> m_StatDefense;
    Ref<Text> m_StatCrit;
    Ref<Text> m_ILevelValue;
    Ref<Text> m_ILevelLabel;
    Ref<Text> m_LevelMinValue;
    OptionalRef<Image> m_LevelMinBackground;
    OptionalRef<SceneObject> m_DurabilityPanel;
    OptionalRef<Text> m_DurabilityText;
    OptionalRef<Image> m_DurabilityFill;
    OptionalRef<SceneObject> m_TutoPanel;
    OptionalRef<SceneObject> m_ButtonPersonalBagPanel;
    OptionalRef<SceneObject> m_ButtonDeliveryPanel;
    OptionalRef<SceneObject> m_ButtonPersonalTradePanel;
    OptionalRef<SceneObject> m_IconUse;
    OptionalRef<SceneObject> m_IconEquip;
    OptionalRef<SceneObject> m_IconUnequip;
    OptionalRef<SceneObject> m_DestroyButton;
    OptionalRef<UIItembar> m_UIItemBarSwitcher;

    ShownItem m_Shown;
    bool m_DeliveryDelete = false;
};

}  // namespace ebrin
