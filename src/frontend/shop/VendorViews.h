/*
 * Declares three vendor views that hold references to their widgets; the pet view alone adds an
 * item index and a hook at creation.
 */
#pragma once

#include "engine/scene/Component.h"

// Vendors' views that only hold state.

namespace ebrin {

class Button;
class Image;
class Text;
class UIDragAndDropable;
class UIShowToolTip;

// OnCreate ties itemIndex to a world notice that sets it back to -1, so a reader must rule out -1
// before using it.
class UINpcPetRevive : public Component {
public:
    COMPONENT(UINpcPetRevive, Component, panel, itemSlot, costsText, reviveButton)

    void OnCreate() override;

    OptionalRef<SceneObject> panel;
    OptionalRef<UIDragAndDropable> itemSlot;
    OptionalRef<Text> costsText;
    OptionalRef<Button> reviveButton;
    /// In the player's inventory.
    std::int32_t itemIndex = -1;
};

class UINpcGuildManagement : public Component {
public:
    COMPONENT(UINpcGuildManagement, Component)
};

class UINpcTradingSlot : public Component {
public:
    COMPONENT(UINpcTradingSlot, Component, tooltip, button, image)

    OptionalRef<UIShowToolTip> tooltip;
    OptionalRef<Button> button;
    OptionalRef<Image> image;
};

}  // namespace ebrin
