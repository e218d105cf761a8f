/*
 * A trigger takes one clip from the given set, at random or in turn, and plays it once at a
 * loudness set by the distance between this object and the local player. OnStart looks that player
 * up once and works out the width of the fading band, on which LoudnessAt depends.
 */
#include "appearance/audio/AudioManager.h"

#include "appearance/audio/ScriptableAudioAnim.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/net/Network.h"
#include "engine/net/NetworkIdentity.h"
#include "engine/scene/Register.h"
#include "foundation/runtime/Role.h"

namespace ebrin {

REGISTER_COMPONENT(AudioManager);

void AudioManager::OnStart() {
    m_TotalRange = m_DistanceMax - m_DistanceMin;
    m_Player = Network::LocalPlayer();
}

void AudioManager::TriggerSound(const AssetRef<ScriptableAudioAnim>& sounds) {
    if (Utils::IsServer() || !m_AudioSource->IsEnabled() || !m_Player || !sounds || sounds->m_AudioClips.empty())
        return;

    const int count = static_cast<int>(sounds->m_AudioClips.size());
    // The index outlives the call and may come from a longer set, so in turn it restarts at 0 when
    // past the end.
    if (m_TriggerRandomAudioClip) {
        m_Index = Random::Int(0, count);
    } else if (++m_Index >= count) {
        m_Index = 0;
    }
    const float loudness = LoudnessAt(m_Player->Object().Position2D());
    if (loudness > 0) m_AudioSource->PlayOneShot(sounds->m_AudioClips[m_Index], loudness * m_SoundCoef);
}

void AudioManager::StopSound() {
    m_AudioSource->Stop();
}

float AudioManager::LoudnessAt(Vec2 listener) const {
    // With the default distances of 2 and 10 the band is 8 wide, so a listener 6 away hears 1 - 4
    // / 8 = 0.5.
    const float beyond = glm::distance(listener, Object().Position2D()) - m_DistanceMin;
    if (beyond <= 0) return 1;
    return beyond >= m_TotalRange ? 0 : 1 - beyond / m_TotalRange;
}

}  // namespace ebrin
