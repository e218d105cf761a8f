#pragma once

#include "engine/input/KeyCode.h"
#include "engine/scene/Component.h"
#include "foundation/records/Item.h"
#include "hud/slots/SlotRoles.h"

namespace ebrin {

class Button;
class Text;
class UIDragAndDropable;

/// The view of one item, in any window: the theme's `itemslot`. The window decides what a click on it does.
class UIBagSlot : public Component, public IDraggedView {
public:
    // clang-format off
    COMPONENT(UIBagSlot, Component,
              m_SelectedIndicator, m_DragAndDropable, m_Button, m_Icon, m_Border, m_StackIndicator, m_CooldownMask,
              m_CooldownIndicator, m_PlaceHolder, m_NeedRepairIcon, m_BrokenItemIcon, m_StackText, m_PriceText,
              m_PriceGob, m_IntellType, m_StenghtType, m_DexterityType, m_IntellLabel, m_StenghtLabel,
              m_DexterityLabel, m_Binds, m_ToyIndicator, m_Common, m_UnCommon, m_Rare, m_Epic, m_Legendary,
              m_DefaultBorder, m_KeyCode, m_KeyBindText)
    // clang-format on

    enum class eInventoryType : std::int32_t { PersonalBag, OtherInventory, Delivery };

    /// Its amount is 0 while the slot is empty.
    const Item& item() const { return m_Item; }
    /// An item of amount 0 cleans a slot that has a drag handle, and leaves any other as it is.
    void SetItem(const Item& item);
    /// Empties the slot, takes the listeners off its button and numbers its handle. A negative index takes no drops.
    void Clean(int index);
    /// Changes the badge only.
    void SetAmount(std::uint8_t amount);

    void OnUpdate() override;
    void OnDragged(Image& ghost) override;

    // The owning window's
    Ref<SceneObject> m_SelectedIndicator;
    OptionalRef<UIDragAndDropable> m_DragAndDropable;
    Ref<Button> m_Button;
    Ref<Image> m_Icon;
    OptionalRef<Image> m_Border;
    OptionalRef<SceneObject> m_StackIndicator;
    Ref<Text> m_StackText;
    OptionalRef<SceneObject> m_CooldownMask;
    OptionalRef<Image> m_CooldownIndicator;
    AssetRef<Sprite> m_PlaceHolder;
    OptionalRef<Image> m_NeedRepairIcon;
    OptionalRef<Image> m_BrokenItemIcon;
    OptionalRef<Text> m_PriceText;
    OptionalRef<SceneObject> m_PriceGob;
    OptionalRef<SceneObject> m_IntellType;
    OptionalRef<SceneObject> m_StenghtType;
    OptionalRef<SceneObject> m_DexterityType;
    OptionalRef<SceneObject> m_IntellLabel;
    OptionalRef<SceneObject> m_StenghtLabel;
    OptionalRef<SceneObject> m_DexterityLabel;
    /// Marks what cannot be traded.
    OptionalRef<SceneObject> m_Binds;
    OptionalRef<SceneObject> m_ToyIndicator;
    KeyCode m_KeyCode = KeyCode::None;
    OptionalRef<SceneObject> m_KeyBindText;
    eInventoryType m_InventoryType = eInventoryType::OtherInventory;
    /// Of the item in its window's list.
    std::int32_t m_InventoryIndex = -1;

private:
    const AssetRef<Sprite>& BorderOf(eQuality quality) const;
    void HideStatMarkers();
    void ShowCooldown();
    void HideCooldown();

    AssetRef<Sprite> m_Common;
    AssetRef<Sprite> m_UnCommon;
    AssetRef<Sprite> m_Rare;
    AssetRef<Sprite> m_Epic;
    AssetRef<Sprite> m_Legendary;
    AssetRef<Sprite> m_DefaultBorder;
    Item m_Item;
};

}  // namespace ebrin
