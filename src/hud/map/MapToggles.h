#pragma once

#include "engine/scene/Component.h"

namespace ebrin {

/// On the picture of a filter, which fades while its markers are hidden.
class UIMapFilterIcons : public Component {
public:
    COMPONENT(UIMapFilterIcons, Component)
    HANDLERS(ToggleOpacity)

    void ToggleOpacity();
};

/// Folds the quest lists beside the map.
class UIMapQuestFolowing : public Component {
public:
    COMPONENT(UIMapQuestFolowing, Component, m_DailyQuest, m_RegularQuests)
    HANDLERS(EnableDailyQuests, EnableRegularQuests)

    void EnableDailyQuests(bool isShown);
    void EnableRegularQuests(bool isShown);

private:
    OptionalRef<SceneObject> m_DailyQuest;
    Ref<SceneObject> m_RegularQuests;
};

}  // namespace ebrin
