/*
 * Fills the window registry in two steps when UIUtilsLinks starts. FindWindows looks up the
 * windows that have a class of their own, m_UtilsLinks among them, and CopyLinks then takes the
 * rest from that component, so the search must come first. A process reset clears m_Init, which
 * lets the next interface scene fill the registry again.
 */
#include "hud/registry/UIUtils.h"

#include <stdexcept>

#include "engine/core/ProcessState.h"
#include "engine/scene/Register.h"
#include "hud/registry/UIUtilsLinks.h"

namespace ebrin {

REGISTER_COMPONENT(UIUtilsLinks);

void UIUtilsLinks::OnStart() {
    UIUtils::Init();
}

// The handles empty themselves with their scene.
ON_PROCESS_RESET(UIUtils::m_Init = false);

namespace UIUtils {
namespace {

void FindWindows() {
    m_AreaIndicator.FindFirst();
    m_UIChat.FindFirst();
    m_UIPortraitPlayer.FindFirst();
    m_UIGUICamera.FindFirst();
    m_UISkillBar.FindFirst();
    m_UIGossip.FindFirst();
    m_UIPopup.FindFirst();
    m_UIFullMenu.FindFirst();
    m_UIInfoFloatingText.FindFirst();
    m_UITopIndicatorGeneric.FindFirst();
    m_UtilsLinks.FindFirst();
    m_UIShop.FindFirst();
    m_UIRegister.FindFirst();
    m_UILootReward.FindFirst();
    m_UIFaq.FindFirst();
    m_TutoUIManager.FindFirst();
    m_UICharacterCreation.FindFirst();
}

// Some names differ between the two sides, such as m_SkillPanel and m_SkillsPanel. Links without a
// handle in the registry, such as m_UIHonorPopUp, are reached through m_UtilsLinks.
void CopyLinks(const UIUtilsLinks& links) {
    m_UIActionByNamePopup = links.m_UIActionByNamePopup;
    m_UIGuildActionPannel = links.m_UIGuildActionPannel;
    m_UIClickItemDetails = links.m_UIClickItemDetails;
    m_UIItemAction = links.m_UIItemAction;
    m_UIHoverItemDetails = links.m_UIHoverItemDetails;
    m_UILowLifeEffect = links.m_LowLifeEffect;
    m_UIFriendMenuMobile = links.m_UIFriendMenuMobile;
    m_UIGuildPanel = links.m_GuildPanel;
    m_GlobalCanvas = links.m_GlobalCanvas;
    m_FriendActionPanel = links.m_FriendActionPanel;
    m_OptionPanel = links.m_OptionPanel;
    m_MainMenu = links.m_MainMenu;
    m_UIMap = links.m_UIMap;
    m_BagPanel = links.m_BagPanel;
    m_StuffPanel = links.m_StuffPanel;
    m_SkillsPanel = links.m_SkillPanel;
    m_GroupPanel = links.m_GroupPanel;
    m_FriendPanel = links.m_FriendPanel;
    m_QuestsPanel = links.m_QuestsPanel;
    m_AchievementsPanel = links.m_Achievements;
    m_SalePanel = links.m_SalePanel;
    m_BugPanel = links.m_BugPanel;
    m_StorePanel = links.m_StorePanel;
    m_Menu = links.m_Menu;
    m_ShortCutBar = links.m_ShortCutBar;
    m_UIBoutique = links.m_UIBoutique;
}

}  // namespace

void Init() {
    if (m_Init) return;
    FindWindows();
    // CopyLinks dereferences this handle, so it is checked here. The other windows are not
    // checked.
    if (!m_UtilsLinks) throw std::runtime_error("The interface scene has no UIUtilsLinks");
    CopyLinks(*m_UtilsLinks);
    // Set last, so that after the exception above a later call searches again instead of returning
    // early.
    m_Init = true;
}

}  // namespace UIUtils
}  // namespace ebrin
