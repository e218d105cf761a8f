#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "foundation/records/Quest.h"

namespace ebrin {

class Button;
class Text;

/// A quest in one of the log's lists.
class UIQuestSlot : public Component {
public:
    COMPONENT(UIQuestSlot, Component, m_Button, m_Text, m_SelectedBackground, m_UnselectedBackground, m_MainQuestIcon,
              m_SelectedTextColor, m_UnselectedTextColor, m_DisabledTextColor)

    void SetSelected(bool isSelected);

    Ref<Button> m_Button;
    Ref<Text> m_Text;
    Ref<SceneObject> m_SelectedBackground;
    Ref<SceneObject> m_UnselectedBackground;
    Ref<SceneObject> m_MainQuestIcon;
    Color m_SelectedTextColor;
    Color m_UnselectedTextColor;
    Color m_DisabledTextColor;
    Quest m_Quest;
};

/// An objective with its progress, or a mark once it is done.
class UIQuestSlotObjectif : public Component {
public:
    COMPONENT(UIQuestSlotObjectif, Component, m_ObjectifName, m_Progress, m_FinishCheck, m_FinishUnCheck)

    /// Fills `container` with a copy of `prefab` for each objective.
    static void FillToolTipObjectif(const Quest& quest, const Player& player, const Ref<UIQuestSlotObjectif>& prefab,
                                    const Ref<SceneObject>& container);

private:
    Ref<Text> m_ObjectifName;
    Ref<Text> m_Progress;
    Ref<SceneObject> m_FinishCheck;
    Ref<SceneObject> m_FinishUnCheck;
};

/// An objective in the tracker.
class UIObjectifQuestFollow : public Component {
public:
    COMPONENT(UIObjectifQuestFollow, Component, m_ObjectifName, m_ObjectifProgress, m_ObjectifProgressGob,
              m_ObjectifDoneGob)

    void Show(const std::string& name, const std::string& progress);
    void Clear();

private:
    Ref<Text> m_ObjectifName;
    Ref<Text> m_ObjectifProgress;
    Ref<SceneObject> m_ObjectifProgressGob;
    Ref<SceneObject> m_ObjectifDoneGob;
};

/// A quest panel that is filled by its "Update_" hooks alone.
class UIQuests : public Component {
public:
    COMPONENT(UIQuests, Component, panel, content, slotPrefab)

    void OnUpdate() override;

    Ref<SceneObject> panel;
    OptionalRef<SceneObject> content;
    OptionalRef<UIQuestSlot> slotPrefab;
};

}  // namespace ebrin
