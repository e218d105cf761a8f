#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "foundation/records/Notices.h"

namespace ebrin {

class AudioClip;
class AudioSource;

struct InterfaceSfx {
    InterfaceSfxType m_Type = InterfaceSfxType::None;
    AssetRef<AudioClip> m_AudioClip;
    FIELDS(InterfaceSfx, m_Type, m_AudioClip)
};

/// Plays the sounds of the interface, one at a time. The interface scene has one.
class InterfaceAudioManager : public Component {
public:
    COMPONENT(InterfaceAudioManager, Component, m_AudioSource, m_InterfaceSfx, m_SoundLevel, m_ButtonSfx)
    HANDLERS(TriggerSound, StopSound)

    Ref<AudioSource> m_AudioSource;
    std::vector<InterfaceSfx> m_InterfaceSfx;
    float m_SoundLevel = 1;
    /// Of every button, unless its click asks for another sound.
    InterfaceSfxType m_ButtonSfx = InterfaceSfxType::None;

    bool HasAudioClip(InterfaceSfxType type) const;
    /// Any one of that kind; null when there is none.
    AssetRef<AudioClip> GetAudioClip(InterfaceSfxType type) const;

    void TriggerSound(InterfaceSfxType type);
    void StopSound();

    void OnCreate() override;
};

}  // namespace ebrin
