#pragma once

#include <deque>
#include <string>

#include "engine/scene/Component.h"

namespace ebrin {

class Text;

/// Announces achievements, one after another.
class UIAchivement : public Component {
public:
    COMPONENT(UIAchivement, Component, m_Panel, m_Text)

    void StartPanel(const std::string& text);
    void EndPanel();

    void OnCreate() override;

private:
    Ref<SceneObject> m_Panel;
    Ref<Text> m_Text;

    /// The texts that wait, oldest first.
    std::deque<std::string> m_History;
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
