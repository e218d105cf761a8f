#pragma once

#include <span>
#include <vector>

#include "engine/scene/Component.h"

namespace ebrin {

class UIBagSlot;
struct Item;

/// What the player has just received.
class UILootReward : public Component {
public:
    COMPONENT(UILootReward, Component, m_Slots, m_Panel)
    HANDLERS(Hide)

    /// As many as it has slots for.
    void ShowUILootReward(std::span<const Item> items);
    void Hide() { m_Panel->SetActive(false); }
    bool IsShown() const { return m_Panel->IsActive(); }

    void OnCreate() override;

private:
    std::vector<Ref<UIBagSlot>> m_Slots;
    Ref<SceneObject> m_Panel;
};

}  // namespace ebrin
