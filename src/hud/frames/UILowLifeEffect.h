#pragma once

#include "engine/scene/Component.h"

namespace ebrin {

class CanvasGroup;

/// The red edge of the screen, which pulses the stronger the less health is left.
class UILowLifeEffect : public Component {
public:
    COMPONENT(UILowLifeEffect, Component, m_CanvasGroup, m_OppacityChangeFrequency)

    /// One step of the pulse.
    void UpdateOppacity();

    void OnFixedUpdate() override;

private:
    Ref<CanvasGroup> m_CanvasGroup;
    /// The seconds between two looks at a healthy player.
    float m_OppacityChangeFrequency = 0.1f;
    float m_CurrentTimer = 0;
    float m_CurrentOppacity = 0;
    float m_OppacityMin = 0;
    float m_OppacityMax = 0;
    bool m_IsIncreasing = false;
};

}  // namespace ebrin
