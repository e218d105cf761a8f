#pragma once

#include <list>
#include <optional>

#include "engine/audio/Playback.h"
#include "engine/scene/Component.h"

namespace ebrin {

/// Plays one clip of its own and any number of one-shots, the same wherever its object is. Sounds begin late in the
/// frame, so one that is started and stopped within a frame is never heard. Switched off, it is silent.
class AudioSource : public Component {
public:
    COMPONENT(AudioSource, Component, m_Clip, m_Volume, m_Loop, m_PlayOnEnable)
    HANDLERS(Play, Stop)

    const AssetRef<AudioClip>& Clip() const { return m_Clip; }
    /// Stops the old clip, though not the one-shots.
    void SetClip(AssetRef<AudioClip> clip);

    float Volume() const { return m_Volume; }
    void SetVolume(float volume) { m_Volume = Clamp01(volume); }

    /// From the clip's start.
    void Play();
    /// At the source's volume times `factor`. Nothing happens without a clip.
    void PlayOneShot(AssetRef<AudioClip> clip, float factor = 1);
    /// The one-shots too.
    void Stop();
    /// The clip or a one-shot.
    bool IsPlaying() const { return m_Playback || !m_OneShots.empty(); }

    /// Seconds into the playing clip; 0 when it is not playing. A position outside it means its start.
    float Position() const { return m_Playback ? m_Playback->Position() : 0; }
    void SetPosition(float seconds);

    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    friend class AudioSystem;

    void Advance(float seconds);

    AssetRef<AudioClip> m_Clip;
    float m_Volume = 1;
    bool m_Loop = false;
    bool m_PlayOnEnable = false;

    std::optional<Playback> m_Playback;
    std::list<Playback> m_OneShots;
};

}  // namespace ebrin
