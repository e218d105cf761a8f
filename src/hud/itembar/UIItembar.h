#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"

namespace ebrin {

class Player;
class UIBagSlot;
struct Item;
struct SkillbarEntry;

/// The five items at hand: the second half of the player's bar entries. A press uses one.
class UIItembar : public Component {
public:
    COMPONENT(UIItembar, Component, m_Panel, m_Switcher, m_Itembar)

    void UpdateItemBar();
    void EnableDragandDrop() { SetDragAndDrop(true); }
    void DisableDragAndDrop() { SetDragAndDrop(false); }
    void ResetDragAndDropName();
    /// Whether it shows nothing that the player carries.
    bool IsEmpty() const;

    void OnEnable() override;
    void OnDisable() override { CancelCalls(); }

    Ref<SceneObject> m_Panel;
    std::vector<Ref<UIBagSlot>> m_Itembar;
    /// What a press puts on a slot of a switcher.
    std::int32_t m_SwitcherItemId = -1;

private:
    static std::vector<int> FindAllIndexInInventory(const Player& player,
                                                    const std::function<bool(const Item&)>& matches);

    void SetDragAndDrop(bool enabled);
    /// Each says whether the slot takes a press.
    bool ShowNothing(UIBagSlot& slot) const;
    bool ShowEntry(UIBagSlot& slot, const SkillbarEntry& entry, const Player& player) const;
    void Press(int position, std::uint16_t itemId) const;

    /// A press then assigns an item instead of using it.
    bool m_Switcher = false;
    bool m_Dragable = false;
    bool m_Dropable = false;
};

}  // namespace ebrin
