#pragma once

#include "engine/scene/Component.h"
#include "foundation/records/Notices.h"

namespace ebrin {

/// Plays an interface sound when an event or its owner asks.
class InterfaceAudioTrigger : public Component {
public:
    COMPONENT(InterfaceAudioTrigger, Component, m_InterfaceSfx)
    HANDLERS(PlaySFX)

    InterfaceSfxType m_InterfaceSfx = InterfaceSfxType::None;

    void PlaySFX();
};

/// Plays one whenever its object becomes active.
class InterfaceAudioTriggerOnActivate : public Component {
public:
    COMPONENT(InterfaceAudioTriggerOnActivate, Component, m_InterfaceSfx)

    InterfaceSfxType m_InterfaceSfx = InterfaceSfxType::None;

    void OnEnable() override;
};

}  // namespace ebrin
