#pragma once

#include "engine/scene/Component.h"
#include "hud/items/ShownItem.h"

namespace ebrin {

class UIBagSlot;
class UiRect;

/// Use and Destroy, pinned beside a slot of the bag. It switches its own object.
class UIItemAction : public Component {
public:
    COMPONENT(UIItemAction, Component, m_PanelDestroy, m_ButtonContent, m_ButtonUse, m_ButtonDelete)
    HANDLERS(UseButton, DeleteButton, ShowDeleteWindow, HideDeleteWindow, Hide)

    /// `index` is that of the slot's item in the local player's inventory.
    void ShowItemAction(const Ref<UIBagSlot>& slot, int index);
    void Hide();

    void UseButton();
    void DeleteButton();
    void ShowDeleteWindow();
    void HideDeleteWindow();

    void OnUpdate() override;

private:
    bool CanActFor(const Ref<Player>& player) const;
    void PlaceBesideSlot();

    OptionalRef<SceneObject> m_PanelDestroy;
    Ref<UiRect> m_ButtonContent;
    Ref<SceneObject> m_ButtonUse;
    Ref<SceneObject> m_ButtonDelete;

    std::int32_t m_CurrentItemIndex = -1;
    Ref<UIBagSlot> m_ActualBagSlot;
    /// The slot's own index when it was pinned there. A bag numbers its slots by page, not as the inventory does.
    std::int32_t m_PinnedIndex = -1;
    ShownItem m_Shown;
};

}  // namespace ebrin
