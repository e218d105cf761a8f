#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "foundation/records/Quest.h"

namespace ebrin {

class Text;
class UIObjectifQuestFollow;

/// The tracker of the play screen: one quest at a time, with an arrow to where it leads next.
class UIQuestsFollow : public Component {
public:
    COMPONENT(UIQuestsFollow, Component, m_Panel, m_CurrentQuestTitle, m_UIObjectifQuestFollow, m_IconQuestInProgress,
              m_IconMainQuest, m_IconQuestFinished, m_UIArrowUp, m_UIArrowDown, m_ArrowDirection)
    HANDLERS(ArrowUp, ArrowDown)

    /// It does not watch the quests: the server asks for this after each change.
    void UpdateCurrentQuest();
    void ArrowUp();
    void ArrowDown();

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    Ref<SceneObject> m_Panel;
    Ref<SceneObject> m_ArrowDirection;

private:
    void ClearObjectif();
    void ShowState();
    void ShowOpenObjectives();
    Routine UpdateDirectionArrow();
    /// None when there is nowhere to go, or the player is there.
    std::optional<Vec2> Destination(Vec2 from) const;

    Ref<Text> m_CurrentQuestTitle;
    std::vector<Ref<UIObjectifQuestFollow>> m_UIObjectifQuestFollow;
    /// Despite their names, the first is for a main quest and the second for any other.
    Ref<SceneObject> m_IconQuestInProgress;
    Ref<SceneObject> m_IconMainQuest;
    Ref<SceneObject> m_IconQuestFinished;
    Ref<SceneObject> m_UIArrowUp;
    Ref<SceneObject> m_UIArrowDown;

    Ref<Player> m_Player;
    /// A position among the regular quests.
    int m_CurrentQuest = 0;
    Quest m_CurrentQuestInProgress;
};

}  // namespace ebrin
