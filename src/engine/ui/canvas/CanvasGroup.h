#pragma once

#include "engine/scene/Component.h"

namespace ebrin {

/// Fades its object and everything under it, or lets the pointer through them.
class CanvasGroup : public Component {
public:
    COMPONENT(CanvasGroup, Component, m_Alpha, m_TakesPointer)

    float m_Alpha = 1;
    bool m_TakesPointer = true;
};

}  // namespace ebrin
