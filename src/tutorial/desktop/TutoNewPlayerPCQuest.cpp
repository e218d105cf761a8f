// From the first teleporter to the end: the quest, the item bar and the last teleporter.

#include "appearance/views/UIBubbleDialogue.h"
#include "engine/scene/Find.h"
#include "foundation/runtime/Menus.h"
#include "hud/itembar/UIItembar.h"
#include "hud/registry/UIUtils.h"
#include "tutorial/desktop/TutoNewPlayerPC.h"
#include "world/creatures/Monster.h"
#include "world/player/Player.h"

namespace ebrin {
namespace {

constexpr float kQuestPeriod = 1;
constexpr float kBubbleDelay = 2;
constexpr float kBubbleSeconds = 3;

// One full objective is enough: progress of 1/3 and 2/2 gives true. A quest without objectives
// gives false.
bool HasFinishedObjective(const Quest& quest) {
    return std::ranges::any_of(quest.m_ObjectifsProgress, [](const QuestObjectiveProgress& objective) {
        return objective.m_ObjectiveProgress == objective.m_ObjectiveMax;
    });
}

}  // namespace

void TutoNewPlayerPC::Step21() {
    if (!IsRunning()) return;
    BindPlayer();
    // Step20 turned these arrows on to lead the player to the teleporter.
    ShowTeleporterArrows(false);
    Run(Step21Delay());
}

Routine TutoNewPlayerPC::Step21Delay() {
    co_await Seconds{2};
    Step22();
}

// Also the way back from Step25Checking when the quest is lost, so this message can appear more
// than once.
void TutoNewPlayerPC::Step22() {
    Message(m_TextQuest, &TutoNewPlayerPC::Step23);
}

void TutoNewPlayerPC::Step23() {
    Run(Step23Checking());
}

Routine TutoNewPlayerPC::Step23Checking() {
    while (!HasQuest()) co_await Seconds{kQuestPeriod};
    // The flag is set before the refresh, so that the side menu is redrawn with the quest entry
    // that step 24 relies on.
    Utils::m_MenuEnable[eMenuType::Quests] = true;
    RefreshSideMenu();
    Message(m_TextQuestMenu, &TutoNewPlayerPC::Step24);
}

void TutoNewPlayerPC::Step24() {
    SpotlightFromMenu(12, &TutoNewPlayerPC::Step25);
}

// The two routines are separate: the bubbles neither delay the quest test nor decide when the step
// ends.
void TutoNewPlayerPC::Step25() {
    Run(Step25Checking());
    Run(Step25Bubbles());
}

Routine TutoNewPlayerPC::Step25Checking() {
    // The wait sits in the loop's last clause, so the first test is made at once and the pause
    // comes only between tests.
    for (;; co_await Seconds{kQuestPeriod}) {
        // This must come before the next test, which reads the first quest in progress without
        // checking that there is one.
        if (!HasQuest()) co_return Step22();
        if (HasFinishedObjective(m_Player->QuestsInProgress()[0])) {
            co_return Message(m_TextQuestFinish, &TutoNewPlayerPC::Step26);
        }
    }
}

Routine TutoNewPlayerPC::Step25Bubbles() {
    co_await Seconds{kBubbleDelay};
    // Tested after the wait, since the player may have gone in the meantime.
    if (!m_Player) co_return;
    const std::string text = "Go " + m_Player->Object().Name();
    for (const Ref<Entity>& entity : Entity::m_OnlineEntities) {
        // An empty entry in the list, or an entity that is no Monster, gives null here and is
        // skipped below.
        const Ref<Monster> monster = entity ? entity->Object().GetComponent<Monster>() : nullptr;
        if (monster && monster->IsAlly(m_Player) && monster->m_UIBubbleDialogue) {
            monster->m_UIBubbleDialogue->Show(text, kBubbleSeconds);
        }
    }
}

void TutoNewPlayerPC::Step26() {
    Run(Step26Checking());
}

// Both conditions must clear: with the quest handed in but the reward still shown, the course
// waits on.
Routine TutoNewPlayerPC::Step26Checking() {
    while (HasQuest() || IsRewardShown()) co_await Seconds{kQuestPeriod};
    Step27();
}

void TutoNewPlayerPC::Step27() {
    Message(m_TextBelt, &TutoNewPlayerPC::Step28);
}

void TutoNewPlayerPC::Step28() {
    SpotlightFromMenu(1, &TutoNewPlayerPC::Step28Bis);
}

void TutoNewPlayerPC::Step28Bis() {
    // Hidden so that the bag is not closed with it during the drag; Step30 shows it again.
    ShowIfSet(m_BagCloseButton, false);
    // The bar before the bag, so that the bag is drawn over it where they meet.
    Lift({11, 3});
    Step29();
}

void TutoNewPlayerPC::Step29() {
    ShowHand(true);
    Run(Step29Checking());
}

// The bar in use is looked up at each test, since the layout may swap it. Without one there is nothing to test, and
// the lesson is passed over rather than left hanging.
Routine TutoNewPlayerPC::Step29Checking() {
    for (bool dragging = true; IsItemBarEmpty(); co_await Seconds{kQuestPeriod}) dragging = Step29CheckDrag(dragging);
    Step30();
}

// Besides testing, this refreshes m_ItemBar, which Step29CheckDrag then reads; the loop's
// condition runs it before each check.
bool TutoNewPlayerPC::IsItemBarEmpty() {
    m_ItemBar = FindFirst<UIItembar>();
    return m_ItemBar && m_ItemBar->IsEmpty();
}

// Ends the drag lesson by undoing what Step28Bis and Step29 set up, before the next spotlight
// starts.
void TutoNewPlayerPC::Step30() {
    ShowIfSet(m_ChatBar, true);
    PutBack({3, 11});
    ShowIfSet(m_BagCloseButton, true);
    ShowHand(false);
    Spotlight({5}, &TutoNewPlayerPC::Step31);
}

void TutoNewPlayerPC::Step31() {
    // Step15 unlocks Skills as well, but entering the course at Step21 passes over it.
    Utils::m_MenuEnable[eMenuType::Skills] = true;
    Utils::m_MenuEnable[eMenuType::Quests] = true;
    Run(Step31Delay());
}

Routine TutoNewPlayerPC::Step31Delay() {
    co_await Seconds{1};
    Step32();
}

void TutoNewPlayerPC::Step32() {
    Message(m_TextBeltFinish, &TutoNewPlayerPC::Step33);
}

// The chain stops here after reporting 3 to the server; it goes on when Step34 is called by name.
void TutoNewPlayerPC::Step33() {
    ShowTeleporterArrows(true);
    if (m_Player) m_Player->CmdTutoStep(3);
}

void TutoNewPlayerPC::Step34() {
    if (!IsRunning()) return;
    BindPlayer();
    ShowTeleporterArrows(false);
    Run(Step34Delay());
}

Routine TutoNewPlayerPC::Step34Delay() {
    co_await Seconds{2};
    Message(m_TextCongrats, &TutoNewPlayerPC::Step34Bis);
}

void TutoNewPlayerPC::Step34Bis() {
    Run(Step34BisChecking());
}

// Step26Checking waited for the quests to be gone, so this waits for a new one.
Routine TutoNewPlayerPC::Step34BisChecking() {
    while (!HasQuest()) co_await Seconds{kQuestPeriod};
    Step35();
}

// The end of the chain: no step follows once 4 is reported.
void TutoNewPlayerPC::Step35() {
    ShowTeleporterArrows(true);
    if (m_Player) m_Player->CmdTutoStep(4);
}

}  // namespace ebrin
