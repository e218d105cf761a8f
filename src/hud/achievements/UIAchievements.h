#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "foundation/records/Quest.h"
#include "hud/menu/IFullMenuInterface.h"

namespace ebrin {

class Image;
class Text;
class UIQuestSlotAchievement;
class UIQuestSlotObjectifAchievement;

/// The player's achievements in two columns, under its points and the share that it has fulfilled.
class UIAchievements : public Component, public IFullMenuInterface {
public:
    COMPONENT(UIAchievements, Component, m_AchievementPoints, m_ContentAchievementsListCol1,
              m_ContentAchievementsListCol2, slotPrefabAchievement, m_SlotPrefabObjAch, m_PercentImage, m_Progress)
    HANDLERS(Show, Hide)

    /// The mean over its objectives, from 0 to 1.
    static float GetProgressForOneAchievement(const Quest& quest, const Player& player);

    void Show() override;
    void Hide() override;
    bool IsShown() const override { return Object().IsActive(); }
    void UpdateAchievements();

    void OnCreate() override;

    /// In the order of the achievements, which alternate between the columns.
    const std::vector<Ref<UIQuestSlotAchievement>>& Rows() const { return m_Rows; }

private:
    void FillRow(UIQuestSlotAchievement& row, const Quest& quest, const Player& player);
    void FillProgressBarAchievements(const std::vector<Quest>& achievements, const Player& player);
    void RefreshButtons(const Player& player);
    void SelectAchievement(UIQuestSlotAchievement& row);

    Ref<Text> m_AchievementPoints;
    Ref<SceneObject> m_ContentAchievementsListCol1;
    Ref<SceneObject> m_ContentAchievementsListCol2;
    Ref<UIQuestSlotAchievement> slotPrefabAchievement;
    Ref<UIQuestSlotObjectifAchievement> m_SlotPrefabObjAch;
    Ref<Image> m_PercentImage;
    Ref<Text> m_Progress;

    std::vector<Ref<UIQuestSlotAchievement>> m_Rows;
};

}  // namespace ebrin
