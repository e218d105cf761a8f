#pragma once

#include "engine/scene/Component.h"

namespace ebrin {

class Image;

/// Shows a fraction from 0 to 1. What was just lost lingers for a moment, if it has a trail to show that with.
class ProgressBar : public Component {
public:
    COMPONENT(ProgressBar, Component, m_Value, m_Fill, m_Trail)
    HANDLERS(SetValue)

    float Value() const { return m_Value; }
    void SetValue(float fraction);

    void OnEnable() override;
    void OnLateUpdate() override;

private:
    float m_Value = 0;
    Ref<Image> m_Fill;
    OptionalRef<Image> m_Trail;
};

}  // namespace ebrin
