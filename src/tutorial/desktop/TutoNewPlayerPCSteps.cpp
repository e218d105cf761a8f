// From the welcome to the first teleporter: the bag, the sword, the options, the fight, the loot and the spells.

#include "engine/scene/Find.h"
#include "foundation/runtime/Menus.h"
#include "hud/bag/UIBag.h"
#include "hud/bag/UIBagPlugin.h"
#include "hud/menu/MenuWindow.h"
#include "hud/registry/UIUtils.h"
#include "tutorial/desktop/TutoNewPlayerPC.h"
#include "tutorial/spotlight/TutoUIManager.h"
#include "world/creatures/Monster.h"
#include "world/player/Player.h"

namespace ebrin {
namespace {

constexpr float kPeriod = 1;
constexpr float kBagPeriod = 0.5f;

// The side menu shows one window at a time, and the equipment lessons need the bag in front of it.
void ShowBagBesideEquipment() {
    // Without a bag panel this does nothing, and the lesson goes on.
    if (!UIUtils::m_BagPanel) return;
    MenuWindow(UIUtils::m_BagPanel).SetShown(true);
    UIUtils::m_BagPanel->Object().SetAsLastSibling();
}

// Sets the flag alone. Steps 5 and 15 call RefreshSideMenu afterwards, so that the side menu takes
// it into account.
void SetMenu(eMenuType menu, bool enabled) {
    Utils::m_MenuEnable[menu] = enabled;
}

}  // namespace

void TutoNewPlayerPC::Step2() {
    Message(m_TextBag, &TutoNewPlayerPC::Step3);
}

void TutoNewPlayerPC::Step3() {
    SpotlightFromMenu(1, &TutoNewPlayerPC::Step3Bis);
}

void TutoNewPlayerPC::Step3Bis() {
    SpotlightFromMenu(2, &TutoNewPlayerPC::Step3Ter);
}

void TutoNewPlayerPC::Step3Ter() {
    ShowBagBesideEquipment();
    Lift({3, 4});
    // The buttons are hidden so that neither window is closed, nor the bag sorted, with them
    // during the drag. Step4Checking brings back the bag's two, and Step4Bis the equipment's.
    ShowIfSet(m_BagCloseButton, false);
    ShowIfSet(m_BagSortButton, false);
    ShowIfSet(m_StuffCloseButton, false);
    Step4();
}

void TutoNewPlayerPC::Step4() {
    ShowHand(true);
    Run(Step4Checking());
}

Routine TutoNewPlayerPC::Step4Checking() {
    BindPlayer();
    // A sword already worn ends the loop before the hand is placed. While there is no player the
    // lesson keeps waiting, since the condition needs one.
    for (bool dragging = true; !(m_Player && m_Player->HasCastWeapon(eWeaponType::Sword)); co_await Seconds{kPeriod}) {
        dragging = Step4CheckDrag(dragging);
    }
    ShowHand(false);
    PutBack({3, 4});
    ShowIfSet(m_BagCloseButton, true);
    ShowIfSet(m_BagSortButton, true);
    Spotlight({5}, &TutoNewPlayerPC::Step4Bis);
}

void TutoNewPlayerPC::Step4Bis() {
    // This button comes back only once spotlight 5 is done, just before spotlight 6 begins.
    ShowIfSet(m_StuffCloseButton, true);
    Spotlight({6}, &TutoNewPlayerPC::Step5);
}

void TutoNewPlayerPC::Step5() {
    // The drag tests scale the hand to the width of a cell or socket, so its normal size is
    // restored here.
    if (UIUtils::m_TutoUIManager) UIUtils::m_TutoUIManager->m_Hand->SetLocalScale({1, 1, 1});
    SetMenu(eMenuType::Option, true);
    RefreshSideMenu();
    Message(m_TextOptions, &TutoNewPlayerPC::Step5Bis);
}

void TutoNewPlayerPC::Step5Bis() {
    SpotlightFromMenu(7, &TutoNewPlayerPC::Step5Ter);
}

void TutoNewPlayerPC::Step5Ter() {
    Run(Step5TerChecking());
}

// A missing option panel counts as closed, and the course moves on at once.
Routine TutoNewPlayerPC::Step5TerChecking() {
    while (UIUtils::m_OptionPanel && UIUtils::m_OptionPanel->IsActiveInHierarchy()) co_await Seconds{kPeriod};
    Step6();
}

void TutoNewPlayerPC::Step6() {
    Message(m_TextCombat, &TutoNewPlayerPC::Step7);
    // Step 1 is reported when the message is put up, not when the player closes it.
    if (m_Player) m_Player->CmdTutoStep(1);
}

void TutoNewPlayerPC::Step7() {
    Run(Step7Checking());
}

// The monsters are looked up again each round, so newcomers get their arrows too. A living one is
// marked, the first lootable dead one ends the step, and a dead one that has m_EntityLoot but is
// not lootable loses its arrows.
Routine TutoNewPlayerPC::Step7Checking() {
    for (;; co_await Seconds{kPeriod}) {
        for (const Ref<Monster>& monster : TutorialMonsters()) {
            if (!monster->EventDied()) {
                ShowArrowsOf(monster->Object(), true);
            } else if (IsLootable(*monster)) {
                co_return Step8();
            } else if (monster->m_EntityLoot) {
                ShowArrowsOf(monster->Object(), false);
            }
        }
    }
}

void TutoNewPlayerPC::Step8() {
    Run(Step8Delay());
}

Routine TutoNewPlayerPC::Step8Delay() {
    co_await Seconds{1};
    Message(m_TextLoot, &TutoNewPlayerPC::Step9);
}

void TutoNewPlayerPC::Step9() {
    // Step7Checking may have marked living monsters before it found the loot. Their arrows go,
    // while those over the dead ones stay to show where the loot is.
    for (const Ref<Monster>& monster : TutorialMonsters()) {
        if (!monster->EventDied()) ShowArrowsOf(monster->Object(), false);
    }
    Run(Step9Checking());
}

Routine TutoNewPlayerPC::Step9Checking() {
    for (;; co_await Seconds{kPeriod}) {
        // Both items, 7 and 8, are needed. This is tested before the loot, because taking the last
        // item can leave nothing lootable, which would otherwise send the player back to fight.
        if (m_Player && std::ranges::all_of(kLootedItems, [this](int item) { return m_Player->HasItem(item); })) {
            co_return Step10();
        }
        const auto monsters = TutorialMonsters();
        const bool lootLeft = std::ranges::any_of(
            monsters, [](const Ref<Monster>& monster) { return monster->EventDied() && IsLootable(*monster); });
        // With item 7 in the bag, 8 missing and nothing left to take, the player needs another
        // kill, so the course returns to step 7.
        if (!lootLeft) co_return Step7();
    }
}

void TutoNewPlayerPC::Step10() {
    Message(m_TextLootFinish, &TutoNewPlayerPC::Step11);
}

void TutoNewPlayerPC::Step11() {
    SpotlightFromMenu(1, &TutoNewPlayerPC::Step11Bis);
}

void TutoNewPlayerPC::Step11Bis() {
    SpotlightFromMenu(2, &TutoNewPlayerPC::Step12);
}

void TutoNewPlayerPC::Step12() {
    ShowBagBesideEquipment();
    Run(Step12Checking());
}

Routine TutoNewPlayerPC::Step12Checking() {
    for (;; co_await Seconds{kBagPeriod}) {
        // Unlike step 4, this lesson leaves the close buttons visible. If the bag is gone, the
        // player is taken back to step 10's message and through the menus again.
        if (!FindFirst<UIBagPlugin>()) co_return Step10();
        if (m_Player && HasAllWeapons(*m_Player)) co_return Step12Bis();
    }
}

void TutoNewPlayerPC::Step12Bis() {
    Spotlight({5}, &TutoNewPlayerPC::Step13);
}

void TutoNewPlayerPC::Step13() {
    Spotlight({6}, &TutoNewPlayerPC::Step14);
}

void TutoNewPlayerPC::Step14() {
    Message(m_TextSkill, &TutoNewPlayerPC::Step15);
    // Hidden before step 15 leads to the skills, so that it is already gone during both spell
    // drags; Step18 shows it again.
    ShowIfSet(m_SkillCloseButton, false);
}

void TutoNewPlayerPC::Step15() {
    SetMenu(eMenuType::Skills, true);
    RefreshSideMenu();
    SpotlightFromMenu(8, &TutoNewPlayerPC::Step16);
}

void TutoNewPlayerPC::Step16() {
    // These parts stay lifted through steps 16 and 17, and Step19 puts them back.
    Lift({10, 11});
    Run(Step16Checking());
}

Routine TutoNewPlayerPC::Step16Checking() {
    for (bool dragging = true; !(m_Player && m_Player->HasSpellInSkillBar(kFirstSpell)); co_await Seconds{kPeriod}) {
        dragging = Step16CheckDrag(dragging);
    }
    Step17();
}

void TutoNewPlayerPC::Step17() {
    Run(Step17Checking());
}

Routine TutoNewPlayerPC::Step17Checking() {
    // The state starts at true again, so a ghost already present at the first test counts as a
    // drag under way and is left alone.
    for (bool dragging = true; !(m_Player && m_Player->HasSpellInSkillBar(kSecondSpell)); co_await Seconds{kPeriod}) {
        dragging = Step17CheckDrag(dragging);
    }
    Step18();
}

void TutoNewPlayerPC::Step18() {
    ShowHand(false);
    if (UIUtils::m_TutoUIManager) UIUtils::m_TutoUIManager->m_Hand->SetLocalScale({1, 1, 1});
    ShowIfSet(m_SkillCloseButton, true);
    Spotlight({9}, &TutoNewPlayerPC::Step19);
}

void TutoNewPlayerPC::Step19() {
    SetMenu(eMenuType::Bag, true);
    PutBack({10, 11});
    Message(m_TextTP, &TutoNewPlayerPC::Step20);
}

// The first part ends here with 2 reported; the course waits for Step21 to be called by name.
void TutoNewPlayerPC::Step20() {
    ShowTeleporterArrows(true);
    if (m_Player) m_Player->CmdTutoStep(2);
}

}  // namespace ebrin
