#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace ebrin {

class Button;
class Entity;
class Player;

enum class eActionUI : std::int8_t { None, InteractableObject, MonsterDead, MonsterSpeak };

struct ActionIcon {
    eActionUI m_Type = eActionUI::None;
    Ref<SceneObject> m_Icon;
    FIELDS(ActionIcon, m_Type, m_Icon)
};

/// The one button that does what can be done with the nearest thing: use it, loot it or talk to it.
class UIAction : public Component {
public:
    COMPONENT(UIAction, Component, m_Button, m_ActionIcons)
    HANDLERS(ButtonAction)

    void ButtonAction();
    void DisableAllIcon();

    void OnLateUpdate() override;

    /// Its object is shown while there is an action.
    Ref<Button> m_Button;

private:
    Routine UpdateAction(float timeOffset);
    Ref<Entity> NearestCandidate() const;
    bool IsOutOfReach(const Entity& entity) const;
    void Choose(Entity& candidate);
    void Redraw();

    std::vector<ActionIcon> m_ActionIcons;
    Ref<Player> m_Player;
    Ref<Entity> m_TargetSelection;
    eActionUI m_Action = eActionUI::None;
    RoutineHandle m_Update;

    // What was last drawn
    eActionUI m_ActionCache = eActionUI::None;
    std::uint32_t m_TargetSelectionNetIDCache = 0;
};

}  // namespace ebrin
