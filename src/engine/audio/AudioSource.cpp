/*
 * Holds a source's clip and one-shots as Playbacks, which the system moves on in the audio phase
 * of each frame. Play and PlayOneShot only create a Playback; it begins at its first Advance.
 * Whatever has ended is dropped right after it is advanced, and that is what makes IsPlaying turn
 * false.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/scene/Find.h"
#include "engine/scene/Register.h"

namespace ebrin {

class AudioSystem : public System {
public:
    void Step(Phase phase) override {
        if (phase != Phase::Audio) return;
        for (const Ref<AudioSource>& source : FindAll<AudioSource>()) {
            if (source->IsPlaying()) source->Advance(Time::Delta());
        }
    }
};

REGISTER_COMPONENT(AudioSource);

void AudioSource::SetClip(AssetRef<AudioClip> clip) {
    m_Playback.reset();
    m_Clip = std::move(clip);
}

void AudioSource::Play() {
    // Replaces a Playback that is still running, so a second Play starts the clip over.
    if (m_Clip && IsEnabled() && Object().IsActiveInHierarchy()) m_Playback.emplace(m_Clip, 1, m_Loop);
}

void AudioSource::PlayOneShot(AssetRef<AudioClip> clip, float factor) {
    // More than this is only noise, and would use up the device's sources.
    constexpr std::size_t kMaxOneShots = 8;
    if (!clip || !IsEnabled() || !Object().IsActiveInHierarchy()) return;
    // The oldest makes room, so the newest sound is always heard.
    if (m_OneShots.size() == kMaxOneShots) m_OneShots.pop_front();
    m_OneShots.emplace_back(std::move(clip), factor, false);
}

void AudioSource::Stop() {
    m_Playback.reset();
    m_OneShots.clear();
}

void AudioSource::SetPosition(float seconds) {
    if (m_Playback) m_Playback->Seek(seconds);
}

void AudioSource::OnEnable() {
    World::Get<AudioSystem>();
    if (m_PlayOnEnable) Play();
}

void AudioSource::Advance(float seconds) {
    if (m_Playback) m_Playback->Advance(seconds, m_Volume);
    if (m_Playback && m_Playback->HasEnded()) m_Playback.reset();
    // The source's volume is passed on at every step, so a change also reaches sounds already
    // playing, while each one's factor stays fixed.
    for (Playback& oneShot : m_OneShots) oneShot.Advance(seconds, m_Volume);
    m_OneShots.remove_if([](const Playback& oneShot) { return oneShot.HasEnded(); });
}

}  // namespace ebrin
