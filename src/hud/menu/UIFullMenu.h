#pragma once

#include "engine/scene/Component.h"
#include "foundation/runtime/Menus.h"

namespace ebrin {

class UIMenuTopBar;
class UISkillbar;

/// The backdrop that covers the play screen while a tab, or a trade, is open.
class UIFullMenu : public Component {
public:
    COMPONENT(UIFullMenu, Component, m_Panel, m_TopMenuBar, m_SkillBar, m_SkillBarDock, m_TradingPanel)
    HANDLERS(Show, Hide, ShowTradingPanel, HideTradingPanel)

    void Show();
    /// Even a kind that the tutorial has locked.
    void ShowMenu(eMenuType menu);
    void Hide();

    /// A trade shows no tabs.
    void ShowTradingPanel();
    void HideTradingPanel();

    Ref<SceneObject> m_Panel;
    OptionalRef<UIMenuTopBar> m_TopMenuBar;

private:
    void ShowTabs(bool shown);

    Ref<UISkillbar> m_SkillBar;
    Ref<SceneObject> m_SkillBarDock;
    OptionalRef<SceneObject> m_TradingPanel;
};

}  // namespace ebrin
