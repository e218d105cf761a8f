/*
 * Fills the quest log's two lists and the page of the selected quest. UpdateQuests makes the rows
 * from the local player's quests and then selects one; SelectQuest looks it up again by id, copies
 * it into m_SelectedQuest and fills the page from that copy. If the quest is gone, SelectQuest
 * turns back to UpdateQuests, which chooses from fresh lists. Abandoning acts on m_CurrentQuestId,
 * while m_LastOpenQuestID lets a later rebuild look for the former choice.
 */
#include "hud/quests/UIQuestsInProgress.h"

#include <algorithm>

#include "engine/net/Network.h"
#include "engine/scene/Register.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/StackLayout.h"
#include "engine/ui/widgets/Button.h"
#include "foundation/text/Characters.h"
#include "foundation/text/Format.h"
#include "hud/dialogue/GossipViews.h"
#include "hud/dialogue/RewardPacks.h"
#include "hud/loot/LootGroups.h"
#include "hud/loot/UIPackSlot.h"
#include "hud/loot/UIPackSlotItem.h"
#include "hud/map/UIMap.h"
#include "hud/map/UIMapPanelQuestList.h"
#include "hud/portraits/UIPortraitAndNameNpc.h"
#include "hud/quests/QuestLists.h"
#include "hud/quests/QuestRows.h"
#include "hud/registry/UIUtils.h"
#include "world/player/Player.h"

namespace ebrin {
namespace {

constexpr int kDailyRows = 3;
constexpr std::size_t kLongestDailyTitle = 21;
constexpr std::size_t kCutDailyTitle = 14;

// A completed daily quest keeps its row in the disabled colour, but SelectQuest turns it away.
bool IsOpenDaily(const Quest& quest) {
    return !HasAny(quest.m_CharQuestFlag, eCharQuestFlags::Completed);
}

/// -1 when it is not among them.
int PositionOfQuest(const std::vector<Quest>& quests, int questId) {
    const auto found = std::ranges::find(quests, questId, &Quest::m_Id);
    return found == quests.end() ? -1 : static_cast<int>(found - quests.begin());
}

}  // namespace

REGISTER_COMPONENT(UIQuestsInProgress);

void UIQuestsInProgress::Show() {
    // The rows are filled before the log is switched on, so that it opens with current content.
    // Without a local player it opens with whatever it held before.
    UpdateQuests();
    Object().SetActive(true);
}

void UIQuestsInProgress::Hide() {
    Object().SetActive(false);
}

void UIQuestsInProgress::UpdateQuests() {
    const Ref<Player> player = Utils::ClientLocalPlayer();
    if (!player) return;

    const std::vector<Quest> regular = QuestLists::Regular(*player);
    const std::vector<Quest> dailies = player->DailyQuests();
    // This comes before the early return below, so that the regular rows go down to none when the
    // last quest has gone.
    m_Rows = UIUtils::BalancePrefabs(slotPrefab, static_cast<int>(regular.size()), m_ContentQuestsList);
    m_DailyRows = UIUtils::BalancePrefabs(m_DailyQuestSlot, kDailyRows, m_DailyQuestContainer);

    // Completed dailies do not count: with three of them and no regular quest, the log shows
    // m_NoQuest and no right part.
    const bool hasOpenDaily = std::ranges::any_of(dailies, IsOpenDaily);
    const bool hasQuest = hasOpenDaily || !regular.empty();
    if (m_LeftPartVertical) m_LeftPartVertical->m_ControlsHeight = !hasOpenDaily;
    m_DailyQuestPanel->SetActive(hasOpenDaily);
    m_RightPart->SetActive(hasQuest);
    m_NoQuest->SetActive(!hasQuest);
    if (!hasQuest) return;

    for (int i = 0; i < std::ssize(regular); ++i) FillRow(*m_Rows[i], i, regular[i]);
    FillDailyRows(dailies);
    SelectLastOrFirst(regular, dailies);
}

void UIQuestsInProgress::FillRow(UIQuestSlot& row, int index, const Quest& quest) {
    row.m_Quest = quest;
    row.m_Text->SetText(quest.m_Title.Localised());
    row.m_MainQuestIcon->SetActive(HasAny(quest.m_Flag, eQuestFlags::Main));
    // The click carries both values because they serve different ends: the id finds the quest, and
    // the index only says which row to mark.
    row.m_Button->m_OnClick.SetListener(this, [this, index, id = quest.m_Id] { SelectQuest(index, id); });
}

void UIQuestsInProgress::FillDailyRows(const std::vector<Quest>& dailies) {
    // The number of daily rows is fixed, so a fourth daily quest gets none and two dailies leave
    // the third row hidden.
    for (int i = 0; i < kDailyRows; ++i) {
        UIQuestSlot& row = *m_DailyRows[i];
        // A row left over would go on naming a quest of yesterday, or of another character.
        row.Object().SetActive(i < std::ssize(dailies));
        if (!row.Object().IsActive()) continue;

        FillRow(row, i, dailies[i]);
        // Selecting a quest does not recolour daily rows, so this colour lasts until the rows are
        // filled again.
        row.m_Text->SetColor(IsOpenDaily(dailies[i]) ? row.m_UnselectedTextColor : row.m_DisabledTextColor);
        const std::string& title = dailies[i].m_Title.Localised();
        // A title of 21 characters stays whole; one of 22 becomes its first 14 and three dots.
        // This must follow FillRow, which writes the full title.
        if (Characters::Count(title) > kLongestDailyTitle)
            row.m_Text->SetText(Characters::First(title, kCutDailyTitle) + "...");
    }
}

void UIQuestsInProgress::SelectLastOrFirst(const std::vector<Quest>& regular, const std::vector<Quest>& dailies) {
    if (regular.empty()) {
        // UpdateQuests comes here without regular quests only if some daily is open, so the search
        // always finds one. Without that condition, open would be the end of the list and must not
        // be read.
        const auto open = std::ranges::find_if(dailies, IsOpenDaily);
        return SelectQuest(static_cast<int>(open - dailies.begin()), open->m_Id);
    }
    int position = PositionOfQuest(regular, m_LastOpenQuestID);
    if (position < 0) position = PositionOfQuest(dailies, m_LastOpenQuestID);
    if (position < 0 || position >= std::ssize(regular)) position = 0;
    SelectQuest(position, regular[position].m_Id);
}

void UIQuestsInProgress::SelectListedQuest(int questId) {
    for (const auto* rows : {&m_DailyRows, &m_Rows}) {
        for (int i = 0; i < std::ssize(*rows); ++i) {
            // A row holds the quest as it was when last filled, so a match here may be out of
            // date; SelectQuest checks the id against the player's present quests.
            if ((*rows)[i]->m_Quest.m_Id == questId) return SelectQuest(i, questId);
        }
    }
}

void UIQuestsInProgress::SelectQuest(int index, int questId) {
    const Ref<Player> player = Utils::ClientLocalPlayer();
    if (!player) return;
    const Quest* quest = QuestLists::Find(*player, questId);
    // It has been handed in or given up since the rows were made.
    if (!quest) return UpdateQuests();
    const bool isDaily = HasAny(quest->m_Flag, eQuestFlags::Daily);
    // Leaving before anything is changed keeps the former selection, its mark and its page.
    if (isDaily && !IsOpenDaily(*quest)) return;

    // Both ids and the copy are set together, and only once the quest is known to exist and to be
    // open for selection.
    m_CurrentQuestId = m_LastOpenQuestID = questId;
    m_SelectedQuest = *quest;
    m_RewardContentContainer->SetActive(!isDaily);
    m_AbandonPanel->SetActive(!isDaily);
    m_TimeToCompleteGob->SetActive(isDaily);

    // Every mark is taken away first, so that at most one row in both lists is selected
    // afterwards.
    RefreshButtons();
    const auto& rows = isDaily ? m_DailyRows : m_Rows;
    // The index can lie beyond the rows: if only the fourth daily is open, it arrives as 3 while
    // there are rows 0 to 2. The page is then shown without a marked row.
    if (index >= 0 && index < std::ssize(rows)) {
        rows[index]->SetSelected(true);
        if (!isDaily) rows[index]->m_Text->SetColor(rows[index]->m_SelectedTextColor);
    }
    ShowDetails(*player);
}

void UIQuestsInProgress::RefreshButtons() {
    for (const Ref<UIQuestSlot>& row : m_DailyRows) row->SetSelected(false);
    for (const Ref<UIQuestSlot>& row : m_Rows) {
        row->SetSelected(false);
        row->m_Text->SetColor(row->m_UnselectedTextColor);
    }
}

void UIQuestsInProgress::ShowDetails(const Player& player) {
    const Quest& quest = m_SelectedQuest;
    // A level of 0 or less is shown as 1.
    m_QuestLevel->SetText(std::to_string(std::max(quest.m_Level, 1)));
    m_TitleQuest->SetText(quest.m_Title.Localised());
    m_DescriptionQuest->SetText(quest.ToolTip());
    m_PortraitAndNameNpc->Object().SetActive(!quest.m_NameMainMonster.empty());
    m_PortraitAndNameNpc->UpdateMonster(quest.m_PortraitMainMonsterId, quest.m_NameMainMonster);
    UIQuestSlotObjectif::FillToolTipObjectif(quest, player, m_SlotPrefabObjectif, m_ContentObjectifs);
    ShowItemFromData(quest.m_ItemsLoot);
    ShowXPAndCurrenciesFromData(quest.m_CurrenciesLoot, quest.m_ExperiencesLoot);
    m_TimeToComplete->Object().Parent()->SetActive(quest.m_TimeToComplete > 0);
    // Without this, the time of the quest selected before would stand until the next fixed update.
    ShowRemainingTime();
}

void UIQuestsInProgress::ShowItemFromData(const std::vector<ItemsLoot>& groups) {
    // A span does not own its items, so the groups must stay alive and unchanged until the slots
    // are filled.
    const std::span<const Item> items = LootGroups::LooseItems(groups);
    const auto slots = UIUtils::BalancePrefabs(m_SlotItem, static_cast<int>(items.size()), m_ContentRewardsItems);
    for (std::size_t i = 0; i < slots.size(); ++i) slots[i]->SetItem(items[i]);
    ShowRewardPacks(groups, m_PackSlot, m_ContentRewardsItemPack);
}

void UIQuestsInProgress::ShowXPAndCurrenciesFromData(const std::vector<CurrencyLoot>& currencies,
                                                     const std::vector<ExperienceLoot>& experiences) {
    // Only the first entry of each kind is used, and a missing one counts as 0. Other currencies
    // and kinds of experience are not shown here.
    const auto coins = std::ranges::find(currencies, ToUnderlying(eCurrency::CrystalCoin), &CurrencyLoot::m_Currency);
    const auto experience =
        std::ranges::find(experiences, ToUnderlying(eExperienceType::Normal), &ExperienceLoot::m_Experience);
    m_RewardXPCC->UpdateReward(coins == currencies.end() ? 0 : coins->m_Value,
                               experience == experiences.end() ? 0 : experience->m_Value);
}

void UIQuestsInProgress::OnFixedUpdate() {
    ShowRemainingTime();
}

void UIQuestsInProgress::ShowRemainingTime() {
    if (m_SelectedQuest.m_TimeToComplete <= 0) return;
    // The quest stores a moment on the network clock and not a length of time: with 500 stored and
    // the clock at 410, the span shown is 90.
    m_TimeToComplete->SetText(Format::Span(m_SelectedQuest.m_TimeToComplete - Network::Time(), "mm:ss"));
}

void UIQuestsInProgress::AbandonCurrentQuest() {
    const Ref<Player> player = Utils::ClientLocalPlayer();
    // The check for -1, which means that nothing has been selected yet, has to come before the
    // cast, which would turn it into 65535. The rows are not changed here; they follow at the next
    // UpdateQuests.
    if (player && m_CurrentQuestId >= 0) player->CmdAbandonQuest(static_cast<std::uint16_t>(m_CurrentQuestId));
}

void UIQuestsInProgress::OpenMapOnQuest() {
    // The map's layout comes after this one's, and so covers it.
    UIUtils::m_UIMap->Show();
    UIUtils::m_UIMap->m_QuestList->Select(m_SelectedQuest.m_Id);
}

}  // namespace ebrin
