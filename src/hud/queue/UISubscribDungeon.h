#pragma once

#include "engine/scene/Component.h"

namespace ebrin {

class Button;
class Text;

/// The lobby map's button that asks for a place in the dungeon queue, and the seconds waited since.
class UISubscribDungeon : public Component {
public:
    COMPONENT(UISubscribDungeon, Component, m_PanelSpinner, m_PanelText, m_TextCounter, m_Button)
    HANDLERS(SubscribDungeonExtern)

    void SubscribDungeonExtern();

    void OnCreate() override;

private:
    Routine Counter();
    void SetWaiting(bool waiting);

    Ref<SceneObject> m_PanelSpinner, m_PanelText;
    Ref<Text> m_TextCounter;
    Ref<Button> m_Button;
    int m_CounterSecond = 0;
};

}  // namespace ebrin
