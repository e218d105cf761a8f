#pragma once

#include "engine/scene/Component.h"

namespace ebrin {

class AudioSource;
class NetworkIdentity;
struct ScriptableAudioAnim;

/// Plays sounds that fade with their distance from the local player. One that starts before that player exists stays
/// silent, so it belongs on spawned templates.
class AudioManager : public Component {
public:
    COMPONENT(AudioManager, Component, m_AudioSource, m_TriggerRandomAudioClip, m_SoundCoef, m_DistanceMin,
              m_DistanceMax)
    HANDLERS(TriggerSound, StopSound)

    void TriggerSound(const AssetRef<ScriptableAudioAnim>& sounds);
    void StopSound();

    /// 1 up to the lesser distance, falling evenly to 0 at the greater.
    float LoudnessAt(Vec2 listener) const;

    void OnStart() override;

private:
    Ref<AudioSource> m_AudioSource;
    bool m_TriggerRandomAudioClip = false;
    float m_SoundCoef = 1;
    float m_DistanceMin = 2;
    float m_DistanceMax = 10;

    int m_Index = 0;
    float m_TotalRange = 0;
    Ref<NetworkIdentity> m_Player;
};

}  // namespace ebrin
