#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "foundation/records/Quest.h"
#include "hud/menu/IFullMenuInterface.h"

namespace ebrin {

class StackLayout;
class Text;
class UIGossipRewardPanel;
class UIPackSlot;
class UIPackSlotItem;
class UIPortraitAndNameNpc;
class UIQuestSlot;
class UIQuestSlotObjectif;

/// The quest log: regular and daily quests on the left, the selected one on the right.
class UIQuestsInProgress : public Component, public IFullMenuInterface {
public:
    COMPONENT(UIQuestsInProgress, Component, m_ContentQuestsList, m_DescriptionQuest, m_TitleQuest,
              m_RewardContentContainer, slotPrefab, m_ContentObjectifs, m_ContentRewardsItems, m_ContentRewardsItemPack,
              m_SlotPrefabObjectif, m_SlotItem, m_PackSlot, m_RewardXPCC, m_TimeToComplete, m_QuestLevel,
              m_AbandonPanel, m_RightPart, m_NoQuest, m_DailyQuestContainer, m_DailyQuestPanel, m_DailyQuestSlot,
              m_TimeToCompleteGob, m_PortraitAndNameNpc, m_LeftPartVertical)
    HANDLERS(Show, Hide, AbandonCurrentQuest, OpenMapOnQuest)

    void Show() override;
    void Hide() override;
    bool IsShown() const override { return Object().IsActive(); }
    void UpdateQuests();
    /// `index` is the quest's row in its own list, daily or regular.
    void SelectQuest(int index, int questId);
    /// Does nothing for one that has no row.
    void SelectListedQuest(int questId);
    void AbandonCurrentQuest();
    void OpenMapOnQuest();

    void OnFixedUpdate() override;

    Ref<SceneObject> m_ContentQuestsList;
    Ref<SceneObject> m_DailyQuestContainer;
    /// What the abandon button gives up.
    int m_CurrentQuestId = -1;

private:
    void FillRow(UIQuestSlot& row, int index, const Quest& quest);
    void FillDailyRows(const std::vector<Quest>& dailies);
    void SelectLastOrFirst(const std::vector<Quest>& regular, const std::vector<Quest>& dailies);
    void RefreshButtons();
    void ShowDetails(const Player& player);
    void ShowItemFromData(const std::vector<ItemsLoot>& groups);
    void ShowXPAndCurrenciesFromData(const std::vector<CurrencyLoot>& currencies,
                                     const std::vector<ExperienceLoot>& experiences);
    void ShowRemainingTime();

    Ref<Text> m_DescriptionQuest;
    Ref<Text> m_TitleQuest;
    Ref<SceneObject> m_RewardContentContainer;
    Ref<UIQuestSlot> slotPrefab;
    Ref<SceneObject> m_ContentObjectifs;
    Ref<SceneObject> m_ContentRewardsItems;
    Ref<SceneObject> m_ContentRewardsItemPack;
    Ref<UIQuestSlotObjectif> m_SlotPrefabObjectif;
    Ref<UIPackSlotItem> m_SlotItem;
    Ref<UIPackSlot> m_PackSlot;
    Ref<UIGossipRewardPanel> m_RewardXPCC;
    /// Its parent shows only for a quest with a deadline.
    Ref<Text> m_TimeToComplete;
    Ref<Text> m_QuestLevel;
    Ref<SceneObject> m_AbandonPanel;
    Ref<SceneObject> m_RightPart;
    Ref<SceneObject> m_NoQuest;
    Ref<SceneObject> m_DailyQuestPanel;
    Ref<UIQuestSlot> m_DailyQuestSlot;
    /// Takes the place of the rewards for a daily quest.
    Ref<SceneObject> m_TimeToCompleteGob;
    Ref<UIPortraitAndNameNpc> m_PortraitAndNameNpc;
    OptionalRef<StackLayout> m_LeftPartVertical;

    std::vector<Ref<UIQuestSlot>> m_Rows;
    std::vector<Ref<UIQuestSlot>> m_DailyRows;
    Quest m_SelectedQuest;
    int m_LastOpenQuestID = -1;
};

}  // namespace ebrin
