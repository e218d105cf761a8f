/*
 * Declares the slots and windows as components that mostly just hold references. Only UIInventory
 * and UIEquipment do work of their own, in OnUpdate; the derived types take their fields and
 * behaviour from their bases.
 */
#pragma once

#include "engine/scene/Component.h"
#include "foundation/records/Item.h"

// The plain inventory and equipment windows that came before UIBag. Layouts may still name them, and add-ons hook them.

namespace ebrin {

class Button;
class Image;
class Text;
class UIDragAndDropable;

class UIInventorySlot : public Component {
public:
    COMPONENT(UIInventorySlot, Component, button, dragAndDropable, image, amountText)

    OptionalRef<Button> button;
    // Required, unlike the fields around it: UIInventory::OnUpdate uses it on every slot without a
    // check.
    Ref<UIDragAndDropable> dragAndDropable;
    OptionalRef<Image> image;
    OptionalRef<Text> amountText;
};

// Adds no fields, but is a type of its own, which UIEquipment::slotPrefab asks for.
class UIEquipmentSlot : public UIInventorySlot {
public:
    COMPONENT(UIEquipmentSlot, UIInventorySlot)
};

class UICraftingIngredientSlot : public UIInventorySlot {
public:
    COMPONENT(UICraftingIngredientSlot, UIInventorySlot)
};

class UIIngredient : public Component {
public:
    COMPONENT(UIIngredient, Component, m_AmountOwned, m_AmountNeeded, m_Button, m_Icon)

    OptionalRef<Text> m_AmountOwned;
    OptionalRef<Text> m_AmountNeeded;
    OptionalRef<Button> m_Button;
    OptionalRef<Image> m_Icon;
    // Left out of the COMPONENT list above, which names only the references to widgets.
    Item m_Item;
};

class UICrafting : public Component {
public:
    COMPONENT(UICrafting, Component)
};

class UIInventory : public Component {
public:
    COMPONENT(UIInventory, Component, panel, slotPrefab, content, goldText, trash, trashImage, trashOverlay,
              trashAmountText)

    void OnUpdate() override;

    // OnUpdate reads whether this is active, and leaves slots and gold alone while it is not.
    Ref<SceneObject> panel;
    Ref<UIInventorySlot> slotPrefab;
    Ref<SceneObject> content;
    Ref<Text> goldText;
    OptionalRef<UIDragAndDropable> trash;
    OptionalRef<Image> trashImage;
    OptionalRef<SceneObject> trashOverlay;
    OptionalRef<Text> trashAmountText;
};

class UIEquipment : public Component {
public:
    COMPONENT(UIEquipment, Component, panel, slotPrefab, content)

    void OnUpdate() override;

    Ref<SceneObject> panel;
    // Optional here, though UIInventory requires its prefab, because UIEquipment::OnUpdate builds
    // no slots.
    OptionalRef<UIEquipmentSlot> slotPrefab;
    OptionalRef<SceneObject> content;
};

// Inherits OnUpdate, which names UIEquipment when it invokes the hooks, so those are the ones that
// run here too.
class UIStuff : public UIEquipment {
public:
    COMPONENT(UIStuff, UIEquipment)
};

}  // namespace ebrin
