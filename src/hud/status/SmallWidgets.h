#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace ebrin {

class Slider;
class Text;

/// The target key, for a screen without a keyboard.
class UINextTarget : public Component {
public:
    COMPONENT(UINextTarget, Component, m_Button)
    HANDLERS(NextTarget)

    void NextTarget();

    void OnStart() override;

private:
    Ref<SceneObject> m_Button;
};

/// Shows a panel on one map only.
class UIActivateOnScene : public Component {
public:
    COMPONENT(UIActivateOnScene, Component, m_MapName, m_Panel, m_DisableOnTutorial, m_VoeTutoPanel)

    void OnUpdate() override;

private:
    std::string m_MapName;
    Ref<SceneObject> m_Panel;
    /// It gives way to the hint panel.
    bool m_DisableOnTutorial = false;
    OptionalRef<SceneObject> m_VoeTutoPanel;
};

/// The parts of a cast bar.
class UICastBar : public Component {
public:
    COMPONENT(UICastBar, Component, panel, slider, skillNameText, progressText)

    Ref<SceneObject> panel;
    Ref<Slider> slider;
    Ref<Text> skillNameText;
    Ref<Text> progressText;
};

}  // namespace ebrin
