#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "foundation/records/Prices.h"

namespace ebrin {

class Entity;
class Image;
class Text;
class UIBagSlot;
class UIItemInformation;
class UIPortrait;

/// A vendor's window: what it sells, what it would buy, and the summary of a deal.
class UIShop : public Component {
public:
    // clang-format off
    COMPONENT(UIShop, Component,
              m_Panel, m_ShopGob, m_SellGob, m_ShopTextButton, m_SellGobButton, m_ContentShop, m_ContentBuyer,
              m_PrefabSlotSellerItem, m_PortraitPlayer, m_PortraitTarget, m_NameTarget, m_UIItemInformationCache,
              m_AmountScale, m_AmountText, m_TotalPrice, m_IconCC, m_IconHP, m_IconItem, m_BackgroundButtonDisable,
              m_AcceptPanel, m_TitleBuy, m_TitleSell, m_PrefabSlotConfirmItem, m_NameConfirm, m_AmountConfirm,
              m_PriceConfirm, m_IconCCAccept, m_IconHPAccept, m_IconItemAccept, m_LeftArrow, m_RightArrow, m_Pagination)
    HANDLERS(Hide, ShowShop, ShowSell, AddAmount, SubAmount, ShowAcceptPanel, HideAcceptPanel, ConfirmDeal)
    // clang-format on

    using Entries = std::vector<ItemShop>;

    /// A list shows no more entries than this: its pages do not turn.
    static constexpr int m_BagSize = 40;
    /// As far as the plus button goes.
    static constexpr int kLargestStep = 99;

    void Show(std::uint16_t shopId, std::uint32_t vendorNetId, const Entries& shop, const Entries& sell);
    void UpdateSellItems(const Entries& sell);
    void Hide();

    void ShowShop() { ShowTab(true); }
    void ShowSell() { ShowTab(false); }
    void AddAmount();
    /// From 1 it goes to the most that can be paid for, or to the whole stack.
    void SubAmount();
    void ShowAcceptPanel();
    void HideAcceptPanel();
    void ConfirmDeal();

    void OnCreate() override;
    void OnUpdate() override;

    std::int32_t m_CurrentShop = -1;

private:
    const Entries& ActiveList() const { return m_IsShop ? m_ItemsShop : m_ItemsSell; }
    /// Null without a selection.
    const ItemShop* SelectedEntry() const;

    void UpdateShopBag(const Entries& entries, const Ref<SceneObject>& container);
    void ShowTab(bool isShop);
    void ShowFirstItem(bool afterTransaction);
    void ShowItemInformation(int index);
    void SelectSlot(int index);
    void UnSelectSlot();
    void SetAmount(int amount);
    int GetMaxAmount() const;

    Ref<SceneObject> m_Panel;
    Ref<SceneObject> m_ShopGob;
    Ref<SceneObject> m_SellGob;
    Ref<SceneObject> m_ShopTextButton;
    Ref<SceneObject> m_SellGobButton;
    Ref<SceneObject> m_ContentShop;
    Ref<SceneObject> m_ContentBuyer;
    Ref<UIBagSlot> m_PrefabSlotSellerItem;
    Ref<UIPortrait> m_PortraitPlayer;
    Ref<UIPortrait> m_PortraitTarget;
    Ref<Text> m_NameTarget;
    Ref<UIItemInformation> m_UIItemInformationCache;
    Ref<SceneObject> m_AmountScale;
    Ref<Text> m_AmountText;
    Ref<Text> m_TotalPrice;
    Ref<Image> m_IconCC;
    Ref<Image> m_IconHP;
    Ref<Image> m_IconItem;
    /// Covers the accept button while the deal is impossible.
    Ref<SceneObject> m_BackgroundButtonDisable;

    Ref<SceneObject> m_AcceptPanel;
    Ref<SceneObject> m_TitleBuy;
    Ref<SceneObject> m_TitleSell;
    Ref<UIBagSlot> m_PrefabSlotConfirmItem;
    Ref<Text> m_NameConfirm;
    Ref<Text> m_AmountConfirm;
    Ref<Text> m_PriceConfirm;
    Ref<Image> m_IconCCAccept;
    Ref<Image> m_IconHPAccept;
    Ref<Image> m_IconItemAccept;

    OptionalRef<SceneObject> m_LeftArrow;
    OptionalRef<SceneObject> m_RightArrow;
    Ref<Text> m_Pagination;

    Entries m_ItemsShop;
    Entries m_ItemsSell;
    Ref<Entity> m_Vendor;
    std::int32_t m_SelectedSlot = -1;
    Ref<SceneObject> m_SelectionMark;
    std::uint16_t m_Amount = 1;
    bool m_IsShop = false;
    /// The last refresh left the sell list as long as it was.
    bool m_ItemStillExists = true;
};

}  // namespace ebrin
