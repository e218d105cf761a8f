/*
 * Each update keeps the current track inside its loop section and, until a local player is found,
 * holds the music silent. Zones ask for another track through SwitchSound, which plays the first
 * one directly and later ones through a fade routine. The fade returns to the volume the source
 * had in OnStart, so that must run before any fade.
 */
#include "appearance/audio/MusicManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/net/Network.h"
#include "engine/net/NetworkIdentity.h"
#include "engine/scene/Register.h"

namespace ebrin {

REGISTER_COMPONENT(MusicManager);

void MusicManager::OnStart() {
    m_InitialeVolume = m_AudioSource->Volume();
}

void MusicManager::OnUpdate() {
    // The list is checked first because reading the current entry of an empty one throws.
    if (!m_ListSound.empty() && m_AudioSource->IsPlaying()) RepeatLoopSection();
    if (!m_Player) FollowLocalPlayer();
}

void MusicManager::RepeatLoopSection() {
    const AmbiantSound& sound = CurrentAmbiantSound();
    if (sound.m_SecondEndLoop > 0 && m_AudioSource->Position() >= sound.m_SecondEndLoop) {
        m_AudioSource->SetPosition(sound.m_SecondBeginLoop);
    }
}

void MusicManager::FollowLocalPlayer() {
    m_Player = Network::LocalPlayer();
    if (!m_Player) {
        m_AudioSource->Stop();
    } else if (!m_AudioSource->IsPlaying()) {
        m_AudioSource->Play();
    }
}

void MusicManager::SwitchSound(int index) {
    if (index < 0 || index >= std::ssize(m_ListSound)) return;
    if (!std::exchange(m_HasStart, true)) return PlayEntry(index);
    // An earlier fade has to end first, or two routines would change the volume against each
    // other.
    m_CoutoutineFadeAudio.Stop();
    m_CoutoutineFadeAudio = StartRoutine(CoutoutineFadeAudio(index));
}

void MusicManager::PlayEntry(int index) {
    m_IndexCurrentSound = index;
    m_AudioSource->SetClip(CurrentAudioClip());
    m_AudioSource->Play();
}

Routine MusicManager::CoutoutineFadeAudio(int index) {
    constexpr float kVolumeStep = 0.1f;
    constexpr float kStepSeconds = 0.1f;

    // When the track asked for is already the current one, as after stepping back out of a zone
    // before the fade reached its change of clip, only the volume is brought back up.
    if (index != m_IndexCurrentSound) {
        // Stopping at one step or less keeps the subtraction from going below 0.
        while (m_AudioSource->Volume() > kVolumeStep) {
            m_AudioSource->SetVolume(m_AudioSource->Volume() - kVolumeStep);
            co_await Seconds{kStepSeconds};
        }
        PlayEntry(index);
    }
    while (m_AudioSource->Volume() < m_InitialeVolume) {
        m_AudioSource->SetVolume(std::min(m_AudioSource->Volume() + kVolumeStep, m_InitialeVolume));
        co_await Seconds{kStepSeconds};
    }
}

}  // namespace ebrin
