/*
 * Carries the tutorial from the second arrival to its end: a quest taken and finished, an item put
 * on the item bar, then a last quest. It runs in two stretches, entered at Step21 and Step34, and
 * each closes by showing the teleporter arrows and reporting a step. Between them, messages and
 * spotlights name the next step, while routines poll for what the player must do. Step25Checking
 * can go back to Step22 when the quest disappears.
 */
#include "appearance/views/UIBubbleDialogue.h"
#include "engine/scene/Find.h"
#include "engine/ui/widgets/Button.h"
#include "foundation/runtime/TutorialFlags.h"
#include "hud/bag/UIBagPlugin.h"
#include "hud/itembar/UIItembar.h"
#include "hud/items/UIItemInformation.h"
#include "tutorial/spotlight/TutoUIManager.h"
#include "tutorial/touch/TutoNewPlayer.h"
#include "world/creatures/Monster.h"
#include "world/player/Player.h"

namespace ebrin {
namespace {

constexpr float kArrivalPause = 2;
constexpr float kBubbleDelay = 2;
constexpr float kBubbleSeconds = 3;
constexpr float kBeltPause = 1;

// A missing player counts as one without quests, so the waits for a quest go on, while the wait
// for its end in Step26Checking does not hold.
bool HasQuests(const Player* player) {
    return player && player->QuestsInProgress().Count() > 0;
}

// Done means equal: 3 of 5 is not done, 5 of 5 is.
bool IsObjectiveDone(const QuestObjectiveProgress& objective) {
    return objective.m_ObjectiveProgress == objective.m_ObjectiveMax;
}

}  // namespace

void TutoNewPlayer::Step21() {
    // The server may resume a tutorial that never came as far as binding its player.
    BindPlayer();
    ShowTeleporterArrows(false);
    StartRoutine(Step21Timer());
}

Routine TutoNewPlayer::Step21Timer() {
    co_await Seconds{kArrivalPause};
    Step22();
}

void TutoNewPlayer::Step22() {
    Message(m_TextQuest, &TutoNewPlayer::Step23);
}

void TutoNewPlayer::Step23() {
    StartRoutine(Step23Checking());
}

Routine TutoNewPlayer::Step23Checking() {
    while (!HasQuests(m_Player.Get())) co_await Seconds{kSlowCheck};
    // Unlocked only now that there is a quest to show in it.
    SetMenus({eMenuType::Quests}, true);
    RefreshSideMenu();
    Message(m_TextQuestMenu, &TutoNewPlayer::Step24);
}

void TutoNewPlayer::Step24() {
    Spotlight({0, 4}, &TutoNewPlayer::Step25);
}

void TutoNewPlayer::Step25() {
    // The two run side by side: the bubble is an extra, and the lesson may move on before it
    // appears.
    StartRoutine(Step25Checking());
    StartRoutine(Step25Bubble());
}

Routine TutoNewPlayer::Step25Checking() {
    while (true) {
        // An abandoned quest sends the player back to wait for another. The test also has to come
        // before the access to element 0 below.
        if (!HasQuests(m_Player.Get())) {
            Step22();
            co_return;
        }
        const Quest first = m_Player->QuestsInProgress()[0];
        // Looks at the first quest alone, and one finished objective is enough even if others are
        // still open.
        if (std::ranges::any_of(first.m_ObjectifsProgress, IsObjectiveDone)) {
            Message(m_TextQuestFinish, &TutoNewPlayer::Step26);
            co_return;
        }
        co_await Seconds{kSlowCheck};
    }
}

Routine TutoNewPlayer::Step25Bubble() {
    co_await Seconds{kBubbleDelay};
    // The player may have gone during the delay, and the text needs the name.
    if (!m_Player) co_return;
    const std::string text = "Go " + m_Player->Name();
    for (const Ref<Entity>& entity : Entity::m_OnlineEntities) {
        auto* monster = dynamic_cast<Monster*>(entity.Get());
        if (monster && monster->IsAlly(m_Player) && monster->m_UIBubbleDialogue) {
            monster->m_UIBubbleDialogue->Show(text, kBubbleSeconds);
        }
    }
}

void TutoNewPlayer::Step26() {
    StartRoutine(Step26Checking());
}

// Waits for both: the quest has left the list and the reward window is closed, so that the next
// message does not cover the reward.
Routine TutoNewPlayer::Step26Checking() {
    while (HasQuests(m_Player.Get()) || IsRewardShown()) co_await Seconds{kSlowCheck};
    Step27();
}

void TutoNewPlayer::Step27() {
    Message(m_TextBelt, &TutoNewPlayer::Step28);
}

void TutoNewPlayer::Step28() {
    // Leaves the bag as the menu to open for this lesson; Step31 unlocks these two again.
    SetMenus({eMenuType::Skills, eMenuType::Quests}, false);
    m_MobileCrossFullMenu->SetActive(false);
    Spotlight({0, 1}, &TutoNewPlayer::Step29);
}

void TutoNewPlayer::Step29() {
    ShowHud({m_ItemBarLink.Get(), m_BottomBar.Get()}, true);
    TutorialFlags::m_Current.m_ItemBarEnable = true;
    ShowHighlight(true);
    StartRoutine(Step29Checking());
}

// Ends in one of two ways: an open detail window leads to Step29Bis through its belt button, and
// an item already on the bar skips to Step30.
Routine TutoNewPlayer::Step29Checking() {
    const Ref<UIItembar> itemBar = FindFirst<UIItembar>();
    // A bar that was not found counts as empty, so the lesson then goes on through the detail
    // window alone.
    const auto barIsEmpty = [&] { return !itemBar || itemBar->IsEmpty(); };
    if (!barIsEmpty()) {
        Step30();
        co_return;
    }
    co_await Seconds{kQuickCheck};

    while (true) {
        if (const Ref<UIItemInformation> details = OpenItemDetails()) {
            Spotlight({8}, &TutoNewPlayer::Step29Bis);
            PointAt(*details->m_BeltButton);
            // Leaves before the bar is tested, or Step30 could start while the spotlight still
            // holds Step29Bis.
            co_return;
        }
        if (const Ref<UIBagPlugin> bag = FindFirst<UIBagPlugin>()) {
            for (int i = 0; i < bag->m_Content->ChildCount(); ++i) {
                const Ref<SceneObject> slot = bag->m_Content->Child(i);
                const Ref<UIBagSlot> view = slot->GetComponent<UIBagSlot>();
                // Points at the first slot that holds something: with amounts 0, 0 and 3, the
                // third.
                if (view && view->item().m_Amount != 0) {
                    PointAtBagSlot(*bag, *slot);
                    break;
                }
            }
        }
        // On the bar by other means than the detail window: the lesson goes on from there.
        if (!barIsEmpty()) {
            Step30();
            co_return;
        }
        co_await Seconds{kQuickCheck};
    }
}

void TutoNewPlayer::Step29Bis() {
    ShowHud({m_ItemBarLink.Get(), m_BottomBar.Get()}, true);
    TutorialFlags::m_Current.m_ItemBarEnable = true;
    ShowHighlight(true);
    // Puts the highlight where the hand was left, before the next spotlight is asked for.
    Spotlights().m_Highlight->SetPosition(Spotlights().m_Hand->Position());
    Spotlight({9}, &TutoNewPlayer::Step29Ter);
}

void TutoNewPlayer::Step29Ter() {
    ShowHud({m_ItemBarLink.Get(), m_BottomBar.Get()}, true);
    TutorialFlags::m_Current.m_ItemBarEnable = true;
    ShowHighlight(true);
    Spotlight({10}, &TutoNewPlayer::Step30);
}

void TutoNewPlayer::Step30() {
    // Brings back what Step28 hid. The step is reached from the last spotlight or directly from
    // Step29Checking, so it also clears the hand and highlight that the routine may have left.
    m_MobileCrossFullMenu->SetActive(true);
    HideHandAndHighlight();
    Spotlight({2}, &TutoNewPlayer::Step31);
}

void TutoNewPlayer::Step31() {
    SetMenus({eMenuType::Skills, eMenuType::Quests}, true);
    StartRoutine(Step31Timer());
}

Routine TutoNewPlayer::Step31Timer() {
    co_await Seconds{kBeltPause};
    Step32();
}

void TutoNewPlayer::Step32() {
    Message(m_TextBeltFinish, &TutoNewPlayer::Step33);
}

void TutoNewPlayer::Step33() {
    // No next step is named: the chain rests here until Step34 is called.
    ShowTeleporterArrows(true);
    ReportStep(3);
}

void TutoNewPlayer::Step34() {
    // This is an entry point like Step21, so the player may not be bound yet, and Step34Check
    // needs it.
    BindPlayer();
    ShowTeleporterArrows(false);
    StartRoutine(Step34BisTimer());
}

Routine TutoNewPlayer::Step34BisTimer() {
    co_await Seconds{kArrivalPause};
    Message(m_TextCongrats, &TutoNewPlayer::Step34Bis);
}

void TutoNewPlayer::Step34Bis() {
    StartRoutine(Step34Check());
}

// Polls once a second for a quest in progress; taking one is the last thing the tutorial waits
// for.
Routine TutoNewPlayer::Step34Check() {
    while (!HasQuests(m_Player.Get())) co_await Seconds{kSlowCheck};
    Step35();
}

void TutoNewPlayer::Step35() {
    ShowTeleporterArrows(true);
    m_DailyQuest->SetActive(true);
    ReportStep(4);
}

}  // namespace ebrin
