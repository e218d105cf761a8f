/*
 * Starts and ends the desktop course for new players, and provides the helpers its steps use to
 * spotlight elements and point the hand. StartTuto locks menus and hides parts of the screen,
 * after which each step is reached through a callback that checks IsRunning. OnUpdate watches the
 * bound player and calls Disable when it disappears. That brings back just the minimap and the
 * daily quest; the menus, chat, buttons and item details wait for the next scene change, when
 * OnLoaded restores them.
 */
#include "tutorial/desktop/TutoNewPlayerPC.h"

#include "engine/scene/Register.h"
#include "engine/ui/layout/UiRect.h"
#include "foundation/runtime/Menus.h"
#include "foundation/runtime/TutorialFlags.h"
#include "foundation/scenes/LoadingScreen.h"
#include "hud/chat/UIChat.h"
#include "hud/registry/UIUtils.h"
#include "tutorial/desktop/TutoUIPartPC.h"
#include "tutorial/spotlight/TutoUIManager.h"
#include "world/creatures/Monster.h"
#include "world/entity/EntityLoot.h"
#include "world/player/Player.h"

namespace ebrin {
namespace {

constexpr eMenuType kLockedMenus[] = {eMenuType::Skills, eMenuType::Quests, eMenuType::Friends,
                                      eMenuType::Guild,  eMenuType::Map,    eMenuType::BugReport,
                                      eMenuType::Craft,  eMenuType::Option, eMenuType::Help};

}  // namespace

REGISTER_COMPONENT(TutoNewPlayerPC);

void TutoNewPlayerPC::OnCreate() {
    LoadingScreen::m_OnSceneChanged.Connect(this, &TutoNewPlayerPC::OnLoaded);
}

void TutoNewPlayerPC::StartTuto() {
    // Activated first, because IsRunning is false on an inactive object and the steps would then
    // be dropped.
    Object().SetActive(true);
    m_ResetPending = false;
    // Bound now, so that a logout at any step ends the course.
    BindPlayer();
    if (UIUtils::m_TutoUIManager) {
        // The parts are registered under their ids before the first step, since Spotlight, Lift
        // and PutBack refer to them by number.
        for (const Ref<TutoUIPartPC>& part : m_TutoUIParts) UIUtils::m_TutoUIManager->AddTutoUIPart(part->m_Id, part);
    }
    for (const eMenuType menu : kLockedMenus) Utils::m_MenuEnable[menu] = false;
    TutorialFlags::m_Current.m_DesktopInProgress = true;
    TutorialFlags::m_Current.m_ShowItemDetails = false;
    if (UIUtils::m_UIChat) UIUtils::m_UIChat->Object().SetActive(false);
    ShowIfSet(m_MiniMap, false);
    ShowIfSet(m_DailyQuest, false);
    Message(m_TextWelcome, &TutoNewPlayerPC::Step2);
}

void TutoNewPlayerPC::Disable() {
    TutorialFlags::m_Current.m_DesktopInProgress = false;
    Object().SetActive(false);
    ShowIfSet(m_MiniMap, true);
    ShowIfSet(m_DailyQuest, true);
    // Leaves a note for OnLoaded, which would otherwise ignore a scene change because the object
    // is now inactive.
    m_ResetPending = true;
}

void TutoNewPlayerPC::OnSceneChanged() {
    // Unlocks eight of the nine menus; Craft is set to false and stays locked after the course.
    for (const eMenuType menu : kLockedMenus) Utils::m_MenuEnable[menu] = menu != eMenuType::Craft;
    TutorialFlags::m_Current.m_DesktopInProgress = false;
    TutorialFlags::m_Current.m_ShowItemDetails = true;
    ShowIfSet(m_MiniMap, true);
    ShowIfSet(m_DailyQuest, true);
    ShowInterface();
}

void TutoNewPlayerPC::OnLoaded() {
    // An active course or a pending reset is enough to go on. The exchange consumes the flag, so
    // one Disable leads to one reset and later loads return here. While the object is active the
    // && stops early and the flag is left alone.
    if (!Object().IsActiveInHierarchy() && !std::exchange(m_ResetPending, false)) return;
    OnSceneChanged();
}

// What the course hides and a course cut short would leave hidden.
void TutoNewPlayerPC::ShowInterface() {
    ShowIfSet(m_ChatBar, true);
    if (UIUtils::m_UIChat) UIUtils::m_UIChat->Object().SetActive(true);
    ShowIfSet(m_BagCloseButton, true);
    ShowIfSet(m_BagSortButton, true);
    ShowIfSet(m_StuffCloseButton, true);
    ShowIfSet(m_SkillCloseButton, true);
}

void TutoNewPlayerPC::OnUpdate() {
    // Tells a player who has not appeared yet from one who is gone: both leave m_Player empty, but
    // just the second finds this flag set.
    if (m_Player && !m_PlayerHasBeenInit) m_PlayerHasBeenInit = true;
    if (m_Player || !m_PlayerHasBeenInit) return;

    Disable();
    m_PlayerHasBeenInit = false;
    // A step may have been cut short with the hand showing or elements lifted, so the spotlight is
    // cleared as well.
    if (const auto spotlight = UIUtils::m_TutoUIManager) {
        spotlight->m_Hand->SetActive(false);
        spotlight->m_Highlight->SetActive(false);
        spotlight->CleanAllForeground();
    }
}

void TutoNewPlayerPC::ShowIfSet(const OptionalRef<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

bool TutoNewPlayerPC::IsLootable(const Monster& monster) {
    // Loot must exist and belong to the local player; a monster without loot gives false.
    return monster.m_EntityLoot && monster.m_EntityLoot->IsLocalPlayerLooter();
}

bool TutoNewPlayerPC::IsRunning() const {
    // True before any player has been seen, so the first steps can run. Once a player was seen and
    // is gone it turns false at once, even before OnUpdate has called Disable.
    return Object().IsActiveInHierarchy() && (m_Player || !m_PlayerHasBeenInit);
}

void TutoNewPlayerPC::SpotlightFromMenu(std::int32_t part, Step next) {
    // Part 0 has to be pressed first, then the given part; that second press runs the next step.
    Spotlight({0, part}, next);
}

void TutoNewPlayerPC::Lift(std::initializer_list<std::int32_t> parts) {
    if (!UIUtils::m_TutoUIManager) return;
    for (const std::int32_t part : parts) UIUtils::m_TutoUIManager->ToForeground(part);
}

void TutoNewPlayerPC::PutBack(std::initializer_list<std::int32_t> parts) {
    if (!UIUtils::m_TutoUIManager) return;
    for (const std::int32_t part : parts) UIUtils::m_TutoUIManager->RemoveFromForeground(part);
}

void TutoNewPlayerPC::Run(Routine routine) {
    // When the course is over the routine is discarded without being started through StartRoutine.
    if (IsRunning()) StartRoutine(std::move(routine));
}

void TutoNewPlayerPC::BindPlayer() {
    // Keeps a player that is already bound, so calling it again from a later step is harmless and
    // can fill in one that was missing.
    if (!m_Player) m_Player = Utils::ClientLocalPlayer();
}

void TutoNewPlayerPC::ShowHand(bool shown) {
    if (!UIUtils::m_TutoUIManager) return;
    UIUtils::m_TutoUIManager->m_Hand->SetActive(shown);
    UIUtils::m_TutoUIManager->m_Highlight->SetActive(shown);
}

void TutoNewPlayerPC::SetHandScale(float cellWidth) {
    // The hand is drawn for a cell of kHandCellSize: a cell twice as wide gives a scale of 2, half
    // as wide 0.5.
    const float scale = cellWidth / kHandCellSize;
    if (UIUtils::m_TutoUIManager) UIUtils::m_TutoUIManager->m_Hand->SetLocalScale({scale, scale, 1});
}

// Puts the hand and the highlight on the element at depth 0. The highlight's size is the element's
// world size divided by the manager's scale, so a button 200 wide under a scale of 2 gets a
// highlight of 100.
void TutoNewPlayerPC::PointHandAt(SceneObject& element) {
    if (!UIUtils::m_TutoUIManager) return;
    SceneObject& hand = *UIUtils::m_TutoUIManager->m_Hand;
    SceneObject& highlight = *UIUtils::m_TutoUIManager->m_Highlight;
    hand.SetPosition(Vec3(element.Position2D(), 0));
    highlight.SetPosition(hand.Position());
    // Framed as the spotlight frames a button, whatever it framed last.
    UiRect::Of(highlight).SetSize(UiRect::Of(element).WorldRect().Size() /
                                  Vec2(UIUtils::m_TutoUIManager->Object().Scale()));
}

bool TutoNewPlayerPC::HasQuest() const {
    // Also false while no player is bound.
    return m_Player && !m_Player->QuestsInProgress().empty();
}

std::vector<Ref<Monster>> TutoNewPlayerPC::TutorialMonsters() const {
    std::vector<Ref<Monster>> monsters;
    for (const Ref<Entity>& entity : Entity::m_OnlineEntities) {
        // Empty entries and entities that are not monsters both end up null here and are skipped
        // below. The list is gathered afresh at each call, so it does not follow later arrivals.
        const Ref<Monster> monster = entity ? entity->Object().GetComponent<Monster>() : nullptr;
        if (monster && monster->m_Id == kTutorialMonster) monsters.push_back(monster);
    }
    return monsters;
}

}  // namespace ebrin
