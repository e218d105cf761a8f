#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace ebrin {

class Animator;

/// What shows an aura on the entity that bears it.
class AuraVisual : public Component {
public:
    COMPONENT(AuraVisual, Component, m_Animator, m_ColorFilter, m_HasEndingAnimation)

    /// Removes the whole object: through its ending animation if it has one, and at once when called again.
    void Destroy();

    OptionalRef<Animator> m_Animator;
    /// The first tints the entity.
    std::vector<Color> m_ColorFilter;
    std::uint32_t m_EffectID = 0;
    bool m_HasEndingAnimation = false;
};

}  // namespace ebrin
