#pragma once

#include "engine/scene/Component.h"
#include "hud/items/ShownItem.h"

namespace ebrin {

class Button;
class Text;
class UICurrentAspectViewer;

/// One worn item, and the button that raises its tier for crystal coins.
class UIItemInfoVOE : public Component {
public:
    COMPONENT(UIItemInfoVOE, Component, m_ItemName, m_AttackStat, m_DefStat, m_CritStat, m_TierNb, m_PriceUpgrade,
              m_MaxRank, m_UpdgradeButton, m_CurrentAspectViewer)
    HANDLERS(UpgradeItem)

    /// By its index in the local player's inventory.
    void Show(int index);
    void ShowFirstItem();
    void UpgradeItem();

    void OnEnable() override { ShowFirstItem(); }
    void OnUpdate() override;

private:
    void ShowItem(const Item& item, std::int64_t coins);

    Ref<Text> m_ItemName;
    Ref<Text> m_AttackStat;
    Ref<Text> m_DefStat;
    Ref<Text> m_CritStat;
    Ref<Text> m_TierNb;
    Ref<Text> m_PriceUpgrade;
    Ref<SceneObject> m_MaxRank;
    Ref<Button> m_UpdgradeButton;
    Ref<UICurrentAspectViewer> m_CurrentAspectViewer;

    std::int32_t m_Index = -1;
    ShownItem m_Shown;
};

}  // namespace ebrin
