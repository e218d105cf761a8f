/*
 * Gives the interface code one shared set of handles to its windows. The variables are inline, so
 * every source file that includes them sees the same objects, and a handle filled by Init is
 * filled for all. The window classes are only declared here; code that calls into a window must
 * also include that window's own header.
 */
#pragma once

#include "engine/scene/Link.h"
#include "foundation/controls/Focus.h"
#include "hud/registry/BalancePrefabs.h"
#include "hud/registry/Windows.h"

namespace ebrin::UIUtils {

/// Fills the registry below, once. UIUtilsLinks calls it when it starts; until then every handle is empty.
void Init();

// True only once both groups below are filled; while it is true, Init returns at once.
inline bool m_Init = false;

// Found by their class, so their objects must be active by then.
inline Link<UIAreaIndicator> m_AreaIndicator;
inline Link<UIChat> m_UIChat;
inline Link<UIPortraitPlayer> m_UIPortraitPlayer;
inline Link<UIGUICamera> m_UIGUICamera;
inline Link<UISkillbar> m_UISkillBar;
inline Link<UIGossip> m_UIGossip;
inline Link<UIPopup> m_UIPopup;
inline Link<UIFullMenu> m_UIFullMenu;
inline Link<UIInfoFloatingText> m_UIInfoFloatingText;
inline Link<UITopIndicatorGeneric> m_UITopIndicatorGeneric;
// The source of the second group. Init throws if it is not found.
inline Link<UIUtilsLinks> m_UtilsLinks;
inline Link<UIShop> m_UIShop;
inline Link<UIRegister> m_UIRegister;
inline Link<UILootReward> m_UILootReward;
inline Link<UIFaq> m_UIFaq;
inline Link<TutoUIManager> m_TutoUIManager;
inline Link<UICharacterCreation> m_UICharacterCreation;

// Copied from m_UtilsLinks.
inline Ref<UIActionByNamePopup> m_UIActionByNamePopup;
inline Ref<UIGuildActionPannel> m_UIGuildActionPannel;
// Shares its class with m_UIHoverItemDetails, so a search by class could not tell the two apart,
// nor would the compiler notice if they were swapped.
inline Ref<UIHoverItemDetails> m_UIClickItemDetails;
inline Ref<UIItemAction> m_UIItemAction;
inline Ref<UIHoverItemDetails> m_UIHoverItemDetails;
inline Ref<UILowLifeEffect> m_UILowLifeEffect;
inline Ref<UIFriendMenuMobile> m_UIFriendMenuMobile;
inline Ref<UIGuildPanel> m_UIGuildPanel;
inline Ref<Canvas> m_GlobalCanvas;
inline Ref<SceneObject> m_FriendActionPanel;
inline Ref<SceneObject> m_OptionPanel;
inline Ref<SceneObject> m_MainMenu;
inline Ref<UIMap> m_UIMap;
inline Ref<UIBag> m_BagPanel;
// The same class as m_BagPanel, with the same risk of a swap.
inline Ref<UIBag> m_StuffPanel;
inline Ref<UIMenuSkills> m_SkillsPanel;
inline Ref<SceneObject> m_GroupPanel;
inline Ref<SceneObject> m_FriendPanel;
inline Ref<UIQuestsInProgress> m_QuestsPanel;
inline Ref<UIAchievements> m_AchievementsPanel;
inline Ref<SceneObject> m_SalePanel;
inline Ref<SceneObject> m_BugPanel;
inline Ref<SceneObject> m_StorePanel;
inline Ref<UIMenu> m_Menu;
inline Ref<UIShortCutBar> m_ShortCutBar;
inline Ref<UIBoutique> m_UIBoutique;

}  // namespace ebrin::UIUtils
