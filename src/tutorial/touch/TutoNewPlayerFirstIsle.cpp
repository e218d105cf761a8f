/*
 * Takes the player from the bag through a fight, its loot, the weapons and two spells to the first
 * teleporter. A step either hands its successor to Message or Spotlight, or starts a routine that
 * polls the player, the foes or the open windows and calls the successor itself. A routine must
 * return once it has moved on, or two lessons would run side by side. The chain is not strictly
 * forward: an unfinished looting goes back to the fight, and a closed bag back to the message
 * before it. Step20 names no successor, so the chain rests there until Step21 is called.
 */
#include <charconv>

#include "engine/scene/Find.h"
#include "engine/ui/widgets/Button.h"
#include "hud/bag/UIBagPlugin.h"
#include "hud/items/UIItemInformation.h"
#include "hud/loot/UILoot.h"
#include "hud/skills/UISkillbar.h"
#include "hud/skills/UISkillbarSlot.h"
#include "hud/slots/UIDragAndDropable.h"
#include "hud/spellbook/UIMenuSkillSlot.h"
#include "hud/spellbook/UIMenuSkills.h"
#include "hud/touch/UIAction.h"
#include "tutorial/touch/TutoNewPlayer.h"
#include "world/Lookups.h"
#include "world/creatures/Monster.h"
#include "world/entity/EntityLoot.h"
#include "world/player/Player.h"

namespace ebrin {
namespace {

constexpr std::uint32_t kPracticeFoe = 5154;
constexpr int kLootedItems[] = {7, 8};
constexpr std::uint16_t kFirstSpell = 31;
constexpr std::uint16_t kSecondSpell = 32;
constexpr float kLootMessageDelay = 1;

// Builds a new list on each call, so the callers loop over their own copy and not over
// m_OnlineEntities. Entities that are not monsters fail the cast and are skipped.
std::vector<Ref<Monster>> PracticeFoes() {
    std::vector<Ref<Monster>> foes;
    for (const Ref<Entity>& entity : Entity::m_OnlineEntities) {
        auto* monster = dynamic_cast<Monster*>(entity.Get());
        if (monster && monster->m_Id == kPracticeFoe) foes.emplace_back(monster);
    }
    return foes;
}

bool IsLootable(const Monster& foe) {
    return foe.EventDied() && foe.m_EntityLoot && foe.m_EntityLoot->IsLocalPlayerLooter();
}

/// Its name is the index of its spell in the player's list; anything else counts as the first.
int SkillIndexOf(const SceneObject& handle) {
    // from_chars leaves this 0 untouched when it finds no number or one too large: "12" gives 12
    // and "Slot" gives 0. "-1" does give -1, so the caller has to check the range.
    int index = 0;
    const std::string& name = handle.Name();
    std::from_chars(name.data(), name.data() + name.size(), index);
    return index;
}

}  // namespace

void TutoNewPlayer::Step2() {
    Message(m_TextBag, &TutoNewPlayer::Step3);
}

void TutoNewPlayer::Step3() {
    Spotlight({0, 1}, &TutoNewPlayer::Step4);
}

void TutoNewPlayer::Step4() {
    ShowHighlight(true);
    StartRoutine(Step4Checking());
}

Routine TutoNewPlayer::Step4Checking() {
    BindPlayer();
    Ref<UIBagPlugin> bag;
    while (true) {
        // Searched for on each pass only until one is found, then kept for the rest of the
        // routine.
        if (!bag) bag = FindFirst<UIBagPlugin>();
        if (m_Player && m_Player->HasCastWeapon(eWeaponType::Sword)) {
            // Worn other than through the spotlit button, which would have ended this routine: go on all the same.
            Step5();
            co_return;
        }
        if (bag && bag->Object().IsActiveInHierarchy()) {
            if (const Ref<UIItemInformation> details = OpenItemDetails()) {
                // The spotlight now holds Step5. Looping on would let the sword test above call it
                // a second time.
                Spotlight({5}, &TutoNewPlayer::Step5);
                PointAt(*details->m_UseButton);
                co_return;
            }
            // Repeated on each pass, so the hand follows the slot if the bag is closed, reopened
            // or laid out anew.
            ShowHighlight(true);
            if (bag->m_Content->ChildCount() > 0) PointAtBagSlot(*bag, *bag->m_Content->Child(0));
        } else {
            HideHandAndHighlight();
        }
        co_await Seconds{kQuickCheck};
    }
}

void TutoNewPlayer::Step5() {
    HideHandAndHighlight();
    // Undoes the scaling to the bag's cells, which would otherwise carry over to the next element.
    ResetHandScale();
    m_MobileCrossFullMenu->SetActive(true);
    Spotlight({2}, &TutoNewPlayer::Step6);
}

void TutoNewPlayer::Step6() {
    Message(m_TextCombat, &TutoNewPlayer::Step7);
    ReportStep(1);
}

void TutoNewPlayer::Step7() {
    m_SkillBar->SetActive(true);
    StartRoutine(Step7Checking());
}

// Looks at the foes once a second. The living get arrows, and a corpse whose loot is not for this
// player loses them. The first lootable corpse ends the routine, which can leave arrows on foes
// still alive; Step9 takes those away.
Routine TutoNewPlayer::Step7Checking() {
    while (true) {
        for (const Ref<Monster>& foe : PracticeFoes()) {
            if (!foe->EventDied()) {
                ShowArrowsOf(foe->Object(), true);
            } else if (IsLootable(*foe)) {
                StartRoutine(Step8Wait());
                co_return;
            } else if (foe->m_EntityLoot) {
                ShowArrowsOf(foe->Object(), false);
            }
        }
        co_await Seconds{kSlowCheck};
    }
}

Routine TutoNewPlayer::Step8Wait() {
    co_await Seconds{kLootMessageDelay};
    Message(m_TextLoot, &TutoNewPlayer::Step9);
}

void TutoNewPlayer::Step9() {
    for (const Ref<Monster>& foe : PracticeFoes()) {
        if (!foe->EventDied()) ShowArrowsOf(foe->Object(), false);
    }
    StartRoutine(Step9Checking());
}

// Guides the player to the loot button until both items are held. It ends in Step10 on success, or
// in Step7 when no lootable corpse remains.
Routine TutoNewPlayer::Step9Checking() {
    // The loot window narrows the play screen as it arrives, which moves the button away from the highlight before
    // the next check could: it goes at once.
    const Subscription opened =
        Subscribe(&Entity::TargetSetLoot, [this](const NullableArray<ItemsLoot>&) { ShowHighlight(false); });
    bool sawLoot = false;
    while (true) {
        for (const Ref<Monster>& foe : PracticeFoes()) {
            if (!IsLootable(*foe)) continue;
            // Set even while the button is hidden or the loot window is open, so that a player
            // busy looting is not sent back to the fight.
            sawLoot = true;
            const Ref<UIAction> action = FindFirst<UIAction>();
            const Ref<UILoot> loot = FindFirst<UILoot>();
            const bool actionShown = action && action->m_Button->Object().IsActiveInHierarchy();
            if (!actionShown || (loot && loot->IsShown())) {
                ShowHighlight(false);
            } else {
                ShowHighlight(true);
                PointAt(action->m_Button->Object());
            }
        }

        BindPlayer();
        // Tested before the fallback below, because taking the last item may also leave nothing to
        // loot. Holding 7 without 8 is not enough.
        const bool hasAll =
            m_Player && std::ranges::all_of(kLootedItems, [&](int id) { return m_Player->HasItem(id); });
        if (hasAll) {
            ShowHighlight(false);
            Step10();
            co_return;
        }
        // Reads the flag and clears it for the next pass. With a corpse in one pass and none in
        // the next, it yields true and then false, and the second sends the player to another foe.
        if (!std::exchange(sawLoot, false)) {
            // Nothing left to loot: back to finding a foe.
            ShowHighlight(false);
            Step7();
            co_return;
        }
        co_await Seconds{kQuickCheck};
    }
}

void TutoNewPlayer::Step10() {
    Message(m_TextLootFinish, &TutoNewPlayer::Step11);
}

void TutoNewPlayer::Step11() {
    Spotlight({0, 1}, &TutoNewPlayer::Step12);
}

void TutoNewPlayer::Step12() {
    StartRoutine(Step12Checking());
}

Routine TutoNewPlayer::Step12Checking() {
    while (true) {
        // Without a bag window the player cannot go on, so the message and the spotlights that
        // lead to it are gone through again.
        if (!FindFirst<UIBagPlugin>()) {
            Step10();
            co_return;
        }
        if (m_Player && HasAllWeapons(*m_Player)) {
            Step13();
            co_return;
        }
        co_await Seconds{kSlowCheck};
    }
}

void TutoNewPlayer::Step13() {
    Spotlight({2}, &TutoNewPlayer::Step14);
}

void TutoNewPlayer::Step14() {
    m_MobileCrossFullMenu->SetActive(false);
    Message(m_TextSkill, &TutoNewPlayer::Step15);
}

void TutoNewPlayer::Step15() {
    SetMenus({eMenuType::Skills}, true);
    RefreshSideMenu();
    Spotlight({0, 3}, &TutoNewPlayer::Step16);
}

void TutoNewPlayer::Step16() {
    // Locked for the length of the spell lessons; Step19 unlocks it again.
    SetMenus({eMenuType::Bag}, false);
    StartRoutine(SpellChecking(kFirstSpell, &TutoNewPlayer::Step17));
}

void TutoNewPlayer::Step17() {
    StartRoutine(SpellChecking(kSecondSpell, &TutoNewPlayer::Step18));
}

// Shared by both spell lessons: Step16 waits here for spell 31 and goes on to Step17, which waits
// for 32 and goes on to Step18. A spell already on the bar goes straight to the spotlight, with no
// pointing.
Routine TutoNewPlayer::SpellChecking(std::uint16_t spellId, Step next) {
    while (true) {
        BindPlayer();
        if (m_Player && m_Player->HasSpellInSkillBar(spellId)) {
            Spotlight({7}, next);
            co_return;
        }
        PointAtSpell(spellId);
        co_await Seconds{kQuickCheck};
    }
}

// Finds the player's next move from what is open, testing the latest stage first: a free slot if
// the slot chooser is up, else the equip button if the spell is selected, else the spell's cell in
// the list. SpellChecking calls it on each pass, so the hand moves on as the player does.
void TutoNewPlayer::PointAtSpell(std::uint16_t spellId) {
    const Ref<UIMenuSkills> book = FindFirst<UIMenuSkills>();
    if (!book || !m_Player) return;

    const Ref<UISkillbar> chooser = book->m_SkillBarPanel->GetComponentInChildren<UISkillbar>();
    if (chooser && chooser->Object().IsActiveInHierarchy()) {
        const int free = m_Player->FirstSkillBarSlotEnable();
        // The index comes from the player but is used on the window's slots, so both ends are
        // checked: a chooser of 4 slots accepts 0 to 3.
        if (free < 0 || free >= static_cast<int>(chooser->m_SkillBar.size())) return;
        ShowHighlight(true);
        return PointAt(chooser->m_SkillBar[free]->Object());
    }
    if (book->m_CurrentSpellID == spellId && book->m_EquipButton) {
        ShowHighlight(true);
        return PointAt(*book->m_EquipButton);
    }

    Ref<SceneObject> target;
    for (int i = 0; i < book->content->ChildCount(); ++i) {
        const Ref<SceneObject> cell = book->content->Child(i);
        const Ref<UIMenuSkillSlot> view = cell->GetComponent<UIMenuSkillSlot>();
        if (!view) continue;
        // The cell's name leads to the spell: a cell named "2" stands for m_Skills[2], whose m_Id
        // is compared. The range test is needed because the name may give a negative number or one
        // past the list.
        const int index = SkillIndexOf(view->dragAndDropable->Object());
        if (index >= 0 && index < m_Player->m_Skills.Count() && m_Player->m_Skills[index].m_Id == spellId)
            target = cell;
    }
    if (!target) return;
    ShowHighlight(true);
    PointAt(*target);
}

void TutoNewPlayer::Step18() {
    // Clears what PointAtSpell last showed, since SpellChecking leaves the highlight on when it
    // ends.
    HideHandAndHighlight();
    ResetHandScale();
    m_MobileCrossFullMenu->SetActive(true);
    Spotlight({2}, &TutoNewPlayer::Step19);
}

void TutoNewPlayer::Step19() {
    SetMenus({eMenuType::Bag}, true);
    Message(m_TextTP, &TutoNewPlayer::Step20);
}

void TutoNewPlayer::Step20() {
    ShowTeleporterArrows(true);
    ReportStep(2);
    m_BottomBar->SetActive(true);
}

}  // namespace ebrin
