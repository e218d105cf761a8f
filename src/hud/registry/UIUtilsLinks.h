#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Link.h"
#include "hud/registry/Windows.h"

namespace ebrin {

/// The windows that cannot be found by their class: those that start inactive, plain panels, and several of one kind.
/// content/interface/links.xml sets them. It fills the registry when it starts, which is once every window is built.
class UIUtilsLinks : public Component {
public:
    COMPONENT(UIUtilsLinks, Component, m_GlobalCanvas, m_UILoadingScreen, m_InterfaceAudioManager,
              m_UIActionByNamePopup, m_LowLifeEffect, m_UIBagPlugins, m_UIEquipmentPlugins, m_UICurrenciesPlugin,
              m_UIDeliveryPlugin, m_BagPanel, m_StuffPanel, m_UIHoverItemDetails, m_UIClickItemDetails, m_UIItemAction,
              m_Menu, m_MainMenu, m_OptionPanel, m_ShortCutBar, m_SkillPanel, m_QuestsPanel, m_UIQuestsFollow,
              m_Achievements, m_UIMap, m_UIHonorPopUp, m_PanelGuestMode, m_PanelLimitedMode, m_GroupPanel, m_GuildPanel,
              m_UIGuildActionPannel, m_FriendPanel, m_UIFriendMenuMobile, m_FriendActionPanel, m_StorePanel,
              m_SalePanel, m_UIBoutique, m_BugPanel, m_TutoNewPlayer, m_TutoNewPlayerPC)

    // The scene
    Link<Canvas> m_GlobalCanvas;
    Link<LoadingScreen> m_UILoadingScreen;
    Link<InterfaceAudioManager> m_InterfaceAudioManager;
    Link<UIActionByNamePopup> m_UIActionByNamePopup;

    // The play screen
    Link<UILowLifeEffect> m_LowLifeEffect;

    // Items
    std::vector<Link<UIBagPlugin>> m_UIBagPlugins;
    std::vector<Link<UIEquipmentPlugin>> m_UIEquipmentPlugins;
    std::vector<Link<UICurrenciesPlugin>> m_UICurrenciesPlugin;
    std::vector<Link<UIDeliveryPlugin>> m_UIDeliveryPlugin;
    Link<UIBag> m_BagPanel;
    Link<UIBag> m_StuffPanel;
    Link<UIHoverItemDetails> m_UIHoverItemDetails;
    Link<UIHoverItemDetails> m_UIClickItemDetails;
    Link<UIItemAction> m_UIItemAction;

    // Menus
    Link<UIMenu> m_Menu;
    Ref<SceneObject> m_MainMenu;
    Ref<SceneObject> m_OptionPanel;
    Link<UIShortCutBar> m_ShortCutBar;
    Link<UIMenuSkills> m_SkillPanel;

    // Quests
    Link<UIQuestsInProgress> m_QuestsPanel;
    Link<UIQuestsFollow> m_UIQuestsFollow;
    Link<UIAchievements> m_Achievements;
    Link<UIMap> m_UIMap;

    // Notices
    Link<UIHonorPopUp> m_UIHonorPopUp;
    Ref<SceneObject> m_PanelGuestMode;
    Ref<SceneObject> m_PanelLimitedMode;

    // Party
    Ref<SceneObject> m_GroupPanel;

    // Guild and friends
    Link<UIGuildPanel> m_GuildPanel;
    Link<UIGuildActionPannel> m_UIGuildActionPannel;
    Ref<SceneObject> m_FriendPanel;
    Link<UIFriendMenuMobile> m_UIFriendMenuMobile;
    Ref<SceneObject> m_FriendActionPanel;

    // Shops
    Ref<SceneObject> m_StorePanel;
    Ref<SceneObject> m_SalePanel;
    Link<UIBoutique> m_UIBoutique;

    // Support
    Ref<SceneObject> m_BugPanel;

    // Tutorials
    OptionalLink<TutoNewPlayer> m_TutoNewPlayer;
    OptionalLink<TutoNewPlayerPC> m_TutoNewPlayerPC;

private:
    void OnStart() override;
};

}  // namespace ebrin
