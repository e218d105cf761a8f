#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace ebrin {

class AudioClip;
class AudioSource;
class NetworkIdentity;

struct AmbiantSound {
    AssetRef<AudioClip> m_AudioClip;
    /// Where the track jumps back; 0 or less leaves it to the source's own looping.
    float m_SecondEndLoop = 0;
    float m_SecondBeginLoop = 0;
    FIELDS(AmbiantSound, m_AudioClip, m_SecondEndLoop, m_SecondBeginLoop)
};

/// The music of a map, which plays while there is a local player. Its source must already hold the clip of entry 0,
/// the music outside every zone.
class MusicManager : public Component {
public:
    COMPONENT(MusicManager, Component, m_AudioSource, m_ListSound)
    HANDLERS(SwitchSound)

    /// At once the first time, and from then on by a fade. An index outside the list is ignored.
    void SwitchSound(int index);

    /// These throw when the list is empty.
    const AmbiantSound& CurrentAmbiantSound() const { return m_ListSound.at(m_IndexCurrentSound); }
    const AssetRef<AudioClip>& CurrentAudioClip() const { return CurrentAmbiantSound().m_AudioClip; }

    void OnStart() override;
    void OnUpdate() override;

private:
    void RepeatLoopSection();
    void FollowLocalPlayer();
    void PlayEntry(int index);
    Routine CoutoutineFadeAudio(int index);

    Ref<AudioSource> m_AudioSource;
    std::vector<AmbiantSound> m_ListSound;

    Ref<NetworkIdentity> m_Player;
    int m_IndexCurrentSound = 0;
    RoutineHandle m_CoutoutineFadeAudio;
    float m_InitialeVolume = 0;
    bool m_HasStart = false;
};

}  // namespace ebrin
