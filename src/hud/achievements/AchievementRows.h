/*
 * Declares the row of an achievement and the row type for its objectives. UIAchievements fills the
 * public parts, while ShowAtRest alone handles the private ones.
 */
#pragma once

#include "hud/quests/QuestRows.h"

namespace ebrin {

class Image;
class Sprite;

// Adds nothing to its base but a type of its own, which the objective prefab in UIAchievements is
// declared with.
class UIQuestSlotObjectifAchievement : public UIQuestSlotObjectif {
public:
    COMPONENT(UIQuestSlotObjectifAchievement, UIQuestSlotObjectif)
};

/// One achievement, which unfolds into its objectives.
class UIQuestSlotAchievement : public Component {
public:
    COMPONENT(UIQuestSlotAchievement, Component, m_Button, m_Text, m_SelectedBackground, m_UnselectedBackground,
              m_CompletedBackground, m_Panel, m_Percent, m_PercentText, m_Obj, m_Reward, m_Bar, m_Checkbox)

    /// Folded and unselected.
    void ShowAtRest(bool isFulfilled);

    Ref<Button> m_Button;
    Ref<Text> m_Text;
    Ref<SceneObject> m_SelectedBackground;
    Ref<Image> m_Percent;
    Ref<Text> m_PercentText;
    /// Holds the objectives.
    Ref<SceneObject> m_Obj;
    Ref<Text> m_Reward;
    Ref<SceneObject> m_Bar;
    // A copy from the last fill, so its progress may be old; selecting the row looks the quest up
    // again by id.
    Quest m_Quest;

private:
    AssetRef<Sprite> m_UnselectedBackground;
    AssetRef<Sprite> m_CompletedBackground;
    Ref<Image> m_Panel;
    Ref<SceneObject> m_Checkbox;
};

}  // namespace ebrin
