/*
 * Declares the honor popup, which needs a panel to switch on and off and a text for the number.
 */
#pragma once

#include "engine/scene/Component.h"

namespace ebrin {

class Text;

class UIHonorPopUp : public Component {
public:
    COMPONENT(UIHonorPopUp, Component, m_Panel, m_Amount, m_TimeToHide)

    void Show(std::uint32_t amount);

    void OnCreate() override;

private:
    Ref<SceneObject> m_Panel;
    Ref<Text> m_Amount;
    // In seconds, counted from the moment Show opens the panel.
    float m_TimeToHide = 3;
};

}  // namespace ebrin
