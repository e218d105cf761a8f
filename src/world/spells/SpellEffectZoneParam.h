#pragma once

#include "engine/scene/Component.h"

namespace ebrin {

/// Keeps an effect's zone object alive for a while on a server.
class SpellEffectZoneParam : public Component {
public:
    COMPONENT(SpellEffectZoneParam, Component, m_DepopTimer)

    void OnUpdate() override;

    /// In seconds.
    float m_DepopTimer = 0;
};

}  // namespace ebrin
