#pragma once

#include "hud/dungeon/DungeonLobbyWindow.h"

namespace ebrin {

class Button;
class Image;
class Text;
class UIDungeonRewardItemContainer;
struct DungeonItemReward;

/// The choice of one of a run's items, or of crystals. It stays until the server empties the list of offers.
class UIDungeonItemReward : public DungeonLobbyWindow {
public:
    COMPONENT(UIDungeonItemReward, DungeonLobbyWindow, m_DungeonContainers, m_CrystalTotal, m_ButtonCrystal,
              m_PanelConfirmation, m_TextNewItem, m_ImageNewItem, m_PanelOld, m_TextOldItem, m_ImageOldItem,
              m_OldItemCrystal, m_ButtonConfirm)
    HANDLERS(Hide)

    /// Asks to confirm an offer in place of an item of the inventory; -1 stands for none.
    void ShowRewardChoice(int index, int oldInventoryIndex, int oldItemPrice);
    void Confirm();
    void Hide() { m_Show = false; }

    void OnCreate() override;
    void OnUpdate() override;

private:
    void Show(const std::vector<DungeonItemReward>& offers);

    std::vector<Ref<UIDungeonRewardItemContainer>> m_DungeonContainers;
    Ref<Text> m_CrystalTotal;
    Ref<Button> m_ButtonCrystal;

    Ref<SceneObject> m_PanelConfirmation, m_PanelOld;
    Ref<Text> m_TextNewItem, m_TextOldItem, m_OldItemCrystal;
    Ref<Image> m_ImageNewItem, m_ImageOldItem;
    Ref<Button> m_ButtonConfirm;
    /// The offer that is being confirmed.
    int m_Index = -1;
};

}  // namespace ebrin
