/*
 * Lists the player's achievements in two columns with their progress, and unfolds the one that is
 * clicked. UpdateAchievements redoes the whole list, both when the window is shown and when
 * currencies change. It fills the rows first and then folds them through RefreshButtons, so an
 * update also closes an open row.
 */
#include "hud/achievements/UIAchievements.h"

#include <algorithm>

#include "engine/scene/Register.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "hud/achievements/AchievementRows.h"
#include "hud/quests/QuestLists.h"
#include "hud/registry/BalancePrefabs.h"
#include "world/WorldNotices.h"
#include "world/player/Player.h"

namespace ebrin {
namespace {

/// Any more progress shows as a full bar.
constexpr float kAlmostAchieved = 0.98f;

// Takes a share from 0 to 1: 0.426 fills that much of the bar and reads 43%.
void ShowShare(Image& bar, Text& label, float share) {
    bar.SetFill(share);
    label.SetText(std::to_string(RoundToInt(share * 100)) + "%");
}

}  // namespace

REGISTER_COMPONENT(UIAchievements);

void UIAchievements::OnCreate() {
    WorldNotices::m_CurrenciesChanged.Connect(this, &UIAchievements::UpdateAchievements);
}

void UIAchievements::Show() {
    UpdateAchievements();
    Object().SetActive(true);
}

void UIAchievements::Hide() {
    Object().SetActive(false);
}

float UIAchievements::GetProgressForOneAchievement(const Quest& quest, const Player& player) {
    const int count = static_cast<int>(quest.m_ObjectifsProgress.size());
    float sum = 0;
    for (int i = 0; i < count; ++i) {
        const auto maximum = static_cast<float>(quest.m_ObjectifsProgress[i].m_ObjectiveMax);
        // One that asks for nothing is done, and a bag fuller than it asks makes up for no other.
        sum += maximum > 0 ? Clamp01(static_cast<float>(quest.GetObjectifProgress(player, i)) / maximum) : 1;
    }
    // Without objectives there is nothing to divide by, and the achievement counts as not begun.
    return count == 0 ? 0 : sum / static_cast<float>(count);
}

void UIAchievements::UpdateAchievements() {
    const Ref<Player> player = Utils::ClientLocalPlayer();
    if (!player) return;

    m_AchievementPoints->SetText(std::to_string(player->GetCurrency(eCurrency::Achievement)) + " pts de Hauts faits");
    const std::vector<Quest> achievements = QuestLists::Achievements(*player);
    const int count = static_cast<int>(achievements.size());
    // The left column takes the odd one out: of 5 achievements it gets 0, 2 and 4, and the right
    // gets 1 and 3. Below, i / 2 is the place within the column, so achievement 3 lands in
    // right[1].
    const auto left = UIUtils::BalancePrefabs(slotPrefabAchievement, (count + 1) / 2, m_ContentAchievementsListCol1);
    const auto right = UIUtils::BalancePrefabs(slotPrefabAchievement, count / 2, m_ContentAchievementsListCol2);
    m_Rows.clear();
    for (int i = 0; i < count; ++i) {
        m_Rows.push_back((i % 2 == 0 ? left : right)[i / 2]);
        FillRow(*m_Rows.back(), achievements[i], *player);
    }
    FillProgressBarAchievements(achievements, *player);
    // Has to follow the loop, since it reads the m_Quest that FillRow stores in each row.
    RefreshButtons(*player);
}

void UIAchievements::FillRow(UIQuestSlotAchievement& row, const Quest& quest, const Player& player) {
    const float progress = GetProgressForOneAchievement(quest, player);
    ShowShare(*row.m_Percent, *row.m_PercentText, progress > kAlmostAchieved ? 1 : progress);
    row.m_Reward->SetText(std::to_string(quest.m_Data0) + " pts");
    row.m_Text->SetText(quest.m_Title.Localised());
    row.m_Quest = quest;
    // Must stay ahead of the return: a fulfilled achievement gets no listener, and a row filled
    // before could otherwise keep its old one.
    row.m_Button->m_OnClick.DisconnectAll();
    if (quest.IsFulfilledClientSide(player)) return;
    row.m_Button->m_OnClick.SetListener(this, [this, &row] { SelectAchievement(row); });
}

// Counts whole achievements, so one that is half done adds nothing: 1 fulfilled of 4 gives 25%. An
// empty list shows 0 and avoids a division by zero.
void UIAchievements::FillProgressBarAchievements(const std::vector<Quest>& achievements, const Player& player) {
    const auto fulfilled = static_cast<float>(
        std::ranges::count_if(achievements, [&](const Quest& quest) { return quest.IsFulfilledClientSide(player); }));
    ShowShare(*m_PercentImage, *m_Progress,
              achievements.empty() ? 0 : fulfilled / static_cast<float>(achievements.size()));
}

void UIAchievements::RefreshButtons(const Player& player) {
    for (const Ref<UIQuestSlotAchievement>& row : m_Rows) row->ShowAtRest(row->m_Quest.IsFulfilledClientSide(player));
}

void UIAchievements::SelectAchievement(UIQuestSlotAchievement& row) {
    const Ref<Player> player = Utils::ClientLocalPlayer();
    if (!player) return;
    const Quest* quest = QuestLists::Find(*player, row.m_Quest.m_Id);
    // The quest is no longer in the player's list, so the rows are out of date and are built again
    // instead of unfolding this one.
    if (!quest) return UpdateAchievements();

    // Folds and deselects every row, so it has to run before this one is marked and opened.
    RefreshButtons(*player);
    row.m_SelectedBackground->SetActive(true);
    row.m_Obj->SetActive(true);
    UIQuestSlotObjectif::FillToolTipObjectif(*quest, *player, m_SlotPrefabObjAch, row.m_Obj);
}

}  // namespace ebrin
