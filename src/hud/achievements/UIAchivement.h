#pragma once

#include <deque>
#include <string>

#include "engine/scene/Component.h"

namespace ebrin {

class Text;

/// Announces achievements, one after another, and never over an area's banner, which lies in the same place.
class UIAchivement : public Component {
public:
    COMPONENT(UIAchivement, Component, m_Panel, m_Text)

    void StartPanel(const std::string& text);
    void EndPanel();

    void OnCreate() override;

private:
    void ShowNext();
    /// Takes the toast down, to show it again once the banner has gone.
    void GiveWayToArea(std::uint16_t id, const std::string& name, std::uint8_t difficulty, bool isOpenPvp, bool isNew);
    Routine WaitForArea();

    Ref<SceneObject> m_Panel;
    Ref<Text> m_Text;

    /// The texts that wait, oldest first.
    std::deque<std::string> m_History;
    RoutineHandle m_WaitForArea;
};

/// On the toast's panel, whose animation calls it at its end.
class UIAchivementAnim : public Component {
public:
    COMPONENT(UIAchivementAnim, Component, m_Achivement)
    HANDLERS(EndPanel)

    void EndPanel() { m_Achivement->EndPanel(); }

private:
    Ref<UIAchivement> m_Achivement;
};

}  // namespace ebrin
