#pragma once

#include "engine/scene/Component.h"

namespace ebrin {

/// Where its object goes while its parent is narrower than `below`, as when a side window takes the play screen's
/// right:
/// `<OnNarrow below="1180" offset="-22 -214"/>`.
class OnNarrow : public Component {
public:
    COMPONENT(OnNarrow, Component, m_Below, m_Offset)

    void OnCreate() override;

private:
    void Fit();

    float m_Below = 0;
    Vec2 m_Offset;
    Vec2 m_WideOffset;
    bool m_Narrow = false;
};

}  // namespace ebrin
