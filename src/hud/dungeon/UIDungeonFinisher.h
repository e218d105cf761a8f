#pragma once

#include "engine/scene/Component.h"

namespace ebrin {

class Text;

/// The banner of a run that has been won or lost, with the seconds since.
class UIDungeonFinisher : public Component {
public:
    COMPONENT(UIDungeonFinisher, Component, m_Panel, m_BackgrounWin, m_BackgrounLoose, m_TextTimer)
    HANDLERS(Hide)

    void Show(bool win);
    void Hide();

    void OnCreate() override;

private:
    void SetTimer(int seconds);

    Ref<SceneObject> m_Panel, m_BackgrounWin, m_BackgrounLoose;
    Ref<Text> m_TextTimer;
    int m_Timer = 0;
    RoutineHandle m_Counting;
};

}  // namespace ebrin
