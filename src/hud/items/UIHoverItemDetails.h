#pragma once

#include "engine/scene/Component.h"

namespace ebrin {

class UIItemInformation;
struct Item;

/// Item details as a tooltip. Any key closes it, but for the primary mouse button and those that move the player.
class UIHoverItemDetails : public Component {
public:
    COMPONENT(UIHoverItemDetails, Component, m_ItemInfo)

    /// By its index in the local player's inventory.
    void ShowIndex(int index);
    void Show(const Item& item);
    void Hide();

    void OnFixedUpdate() override;

    Ref<UIItemInformation> m_ItemInfo;
};

}  // namespace ebrin
