/*
 * Shared helpers for the tutorial courses. Messages and spotlights are passed on to the windows
 * registered in UIUtils together with the callback that leads to the next step, and the other
 * helpers query the player and the reward window or refresh arrows and menu buttons.
 */
#include "tutorial/course/TutorialCourse.h"

#include "engine/scene/Find.h"
#include "engine/scene/Register.h"
#include "foundation/text/Language.h"
#include "hud/loot/UILootReward.h"
#include "hud/menu/UISideMenu.h"
#include "hud/registry/UIUtils.h"
#include "tutorial/help/UIFaq.h"
#include "tutorial/isles/IsleMarkers.h"
#include "tutorial/spotlight/TutoUIManager.h"
#include "world/player/Player.h"

namespace ebrin {
namespace {

constexpr char kArrowName[] = "ArrowAnim";

}  // namespace

REGISTER_COMPONENT(TutorialCourse);

void TutorialCourse::ShowMessage(const GossipTextStructList& body, std::function<void()> then) const {
    // Without the window the callback is dropped too, so the course does not advance from here;
    // ShowSpotlight behaves the same way.
    if (!UIUtils::m_UIFaq) return;
    UIUtils::m_UIFaq->ShowCarbonerPopupWithText(m_TextTitle.GetStringForLocal(Utils::m_LanguageClient),
                                                body.GetStringForLocal(Utils::m_LanguageClient), std::move(then));
}

void TutorialCourse::ShowSpotlight(const std::vector<std::int32_t>& parts, std::function<void()> then) {
    if (UIUtils::m_TutoUIManager) UIUtils::m_TutoUIManager->TriggerTutoUIPart(parts, std::move(then));
}

bool TutorialCourse::HasAllWeapons(const Player& player) {
    return player.HasCastWeapon(eWeaponType::Sword) && player.HasCastWeapon(eWeaponType::Orb) &&
           player.HasCastWeapon(eWeaponType::Bow);
}

bool TutorialCourse::IsRewardShown() {
    // A window that does not exist counts as not shown.
    return UIUtils::m_UILootReward && UIUtils::m_UILootReward->IsShown();
}

void TutorialCourse::ShowArrowsOf(const SceneObject& object, bool shown) {
    for (const auto& child : object.Children()) {
        // The name must match exactly; other children keep their state.
        if (child->Name() == kArrowName) child->SetActive(shown);
    }
}

void TutorialCourse::ShowTeleporterArrows(bool shown) {
    // Inactive teleporters are included, so their arrows are already right when they are activated
    // later.
    for (const Ref<TutorialTP>& teleporter : FindAll<TutorialTP>(Inactive::Include)) {
        ShowArrowsOf(teleporter->Object(), shown);
    }
}

void TutorialCourse::RefreshSideMenu() {
    if (const Ref<UISideMenu> menu = FindFirst<UISideMenu>(Inactive::Include)) menu->UpdateEnableButtons();
}

}  // namespace ebrin
