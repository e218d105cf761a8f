/*
 * Holds the start and teardown of the touch tutorial and the helpers its lessons share. StartTuto
 * locks menus, hides parts of the HUD and shows the welcome message with Step2 as its follow-up.
 * When the player object disappears, OnUpdate closes the tutorial at once, but menus and HUD come
 * back only at the next scene change, which m_TornDown remembers. The hand, the highlight and the
 * lifted elements belong to the shared TutoUIManager.
 */
#include "tutorial/touch/TutoNewPlayer.h"

#include "engine/scene/Find.h"
#include "engine/scene/Register.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/layout/UiRect.h"
#include "foundation/runtime/TutorialFlags.h"
#include "foundation/scenes/LoadingScreen.h"
#include "hud/bag/UIBagPlugin.h"
#include "hud/items/UIItemInformation.h"
#include "hud/registry/UIUtils.h"
#include "tutorial/spotlight/TutoUIManager.h"
#include "world/Lookups.h"
#include "world/player/Player.h"

namespace ebrin {
namespace {

constexpr float kHandScaleDivisor = 31;

using enum eMenuType;
constexpr std::initializer_list<eMenuType> kLockedAtStart = {Skills,    Quests, Friends, Guild, Map,
                                                             BugReport, Craft,  Option,  Help,  Boutique};
// Craft is left out, and OnSceneChanged locks it explicitly.
constexpr std::initializer_list<eMenuType> kOpenedAfterLoad = {Quests,  Skills, Map,  Guild,   BugReport,
                                                               Friends, Option, Help, Boutique};

}  // namespace

REGISTER_COMPONENT(TutoNewPlayer);

void TutoNewPlayer::OnCreate() {
    LoadingScreen::m_OnSceneChanged.Connect(this, [this] {
        // An active tutorial only has its menus opened. For an inactive one, a pending teardown is
        // made good once: the exchange clears the flag, so later scene changes leave menus and HUD
        // alone.
        if (Object().IsActiveInHierarchy()) return OnSceneChanged();
        if (std::exchange(m_TornDown, false)) ResetAfterTearDown();
    });
}

void TutoNewPlayer::StartTuto() {
    Spotlights().DisableHand();
    Object().SetActive(true);
    // At once, so that a player lost before the first lesson that needs one still tears the tutorial down.
    BindPlayer();
    // This variant's elements, since the desktop's use the same numbers for others.
    for (const Ref<TutoUIPart>& part : m_TutoUIPart) {
        if (part) Spotlights().AddTutoUIPart(part->m_Id, part);
    }
    SetMenus(kLockedAtStart, false);
    TutorialFlags::m_Current.m_TouchInProgress = true;
    ShowHud({m_MobileCrossFullMenu.Get(), m_BottomBar.Get(), m_ItemBarLink.Get(), m_SkillBar.Get(), m_DailyQuest.Get()},
            false);
    Message(m_TextWelcome, &TutoNewPlayer::Step2);
}

void TutoNewPlayer::OnUpdate() {
    if (m_Player && !m_PlayerHasBeenInit) m_PlayerHasBeenInit = true;
    // The flag tells a player who was lost from one who has not been found yet.
    if (!m_PlayerHasBeenInit || m_Player) return;

    // The player object is gone, as on a map switch or a lost link.
    Disable();
    m_PlayerHasBeenInit = false;
    m_TornDown = true;
    // Disable hides only this object, so what was switched on in the spotlight manager has to be
    // put away separately.
    HideHandAndHighlight();
    Spotlights().CleanAllForeground();
}

void TutoNewPlayer::Disable() {
    TutorialFlags::m_Current.m_TouchInProgress = false;
    TutorialFlags::m_Current.m_ItemBarEnable = true;
    Object().SetActive(false);
}

void TutoNewPlayer::OnSceneChanged() {
    SetMenus({Craft}, false);
    SetMenus(kOpenedAfterLoad, true);
    TutorialFlags::m_Current.m_TouchInProgress = false;
}

void TutoNewPlayer::ResetAfterTearDown() {
    OnSceneChanged();
    // The bag is in neither of the menu lists, so it needs its own call.
    SetMenus({Bag}, true);
    ShowHud({m_MobileCrossFullMenu.Get(), m_BottomBar.Get(), m_ItemBarLink.Get(), m_SkillBar.Get(), m_DailyQuest.Get()},
            true);
}

bool TutoNewPlayer::IsRunning() const {
    return Object().IsActiveInHierarchy();
}

// The manager must exist before any step runs, as the pointer is not checked.
TutoUIManager& TutoNewPlayer::Spotlights() const {
    return *UIUtils::m_TutoUIManager;
}

void TutoNewPlayer::PointAt(SceneObject& element) {
    const Rect bounds = UiRect::Of(element).WorldRect();
    SceneObject& hand = *Spotlights().m_Hand;
    hand.SetPosition(Vec3(bounds.Center(), 0));
    SceneObject& highlight = *Spotlights().m_Highlight;
    // The parent's scale is divided out: an element 300 wide under a scale of 1.5 gets a size of
    // 200.
    UiRect::Of(highlight).SetSize(bounds.Size() / Vec2(highlight.Parent()->Scale()));
    highlight.SetPosition(hand.Position());
}

void TutoNewPlayer::PointAtBagSlot(UIBagPlugin& bag, SceneObject& slot) {
    // PointAt reads the slot's bounds right away, and without a rebuild they could still be those
    // from before the bag's content changed.
    UiRect::Of(*bag.m_Content).RebuildLayout();
    if (const auto grid = bag.m_Content->GetComponent<GridLayout>()) {
        // The hand grows with the cells: a cell 62 wide gives 62 / 31 = 2.
        const float scale = grid->m_CellSize.x / kHandScaleDivisor;
        Spotlights().m_Hand->SetLocalScale({scale, scale, 1});
    }
    PointAt(slot);
}

void TutoNewPlayer::ShowHighlight(bool shown) {
    Spotlights().m_Highlight->SetActive(shown);
}

void TutoNewPlayer::HideHandAndHighlight() {
    Spotlights().DisableHand();
    ShowHighlight(false);
}

// Undoes the scaling of PointAtBagSlot, which would otherwise carry over to the next element
// pointed at.
void TutoNewPlayer::ResetHandScale() {
    Spotlights().m_Hand->SetLocalScale({1, 1, 1});
}

void TutoNewPlayer::SetMenus(std::initializer_list<eMenuType> menus, bool enabled) {
    for (const eMenuType menu : menus) Utils::m_MenuEnable[menu] = enabled;
}

void TutoNewPlayer::ShowHud(std::initializer_list<SceneObject*> objects, bool shown) {
    for (SceneObject* object : objects) {
        // References that the layout leaves unset arrive here as null and are skipped.
        if (object) object->SetActive(shown);
    }
}

void TutoNewPlayer::BindPlayer() {
    if (!m_Player) m_Player = Utils::ClientLocalPlayer();
}

// Takes the first window that has both a use and a belt button. The result is empty when there is
// none, so callers must check it.
Ref<UIItemInformation> TutoNewPlayer::OpenItemDetails() {
    for (const Ref<UIItemInformation>& details : FindAll<UIItemInformation>()) {
        if (details->m_UseButton && details->m_BeltButton) return details;
    }
    return {};
}

// Tries again to find the player if none is bound; without one, the step goes unreported.
void TutoNewPlayer::ReportStep(std::uint16_t step) {
    BindPlayer();
    if (m_Player) m_Player->CmdTutoStep(step);
}

}  // namespace ebrin
