#pragma once

#include "foundation/records/Dungeon.h"
#include "hud/popups/UIPopupWindow.h"

namespace ebrin {

class Text;
class UIDungeonRecap;

/// The recap of a run, and after it the currency that it earned.
class UIDungeonEnd : public Component, public IDungeonRecap {
public:
    COMPONENT(UIDungeonEnd, Component, m_DungeonRecap, m_PanelCurency, m_CurencyNumber)

    void Show(const std::vector<ElementPlayerRecap>& lines, const DungeonEndRecapPanels& totals);
    void ShowCurrency();
    bool IsPremium() const override { return m_DungeonEndRecapPanels.m_Prenium; }

    void OnCreate() override;

private:
    Ref<UIDungeonRecap> m_DungeonRecap;
    Ref<SceneObject> m_PanelCurency;
    Ref<Text> m_CurencyNumber;
    DungeonEndRecapPanels m_DungeonEndRecapPanels;
};

}  // namespace ebrin
