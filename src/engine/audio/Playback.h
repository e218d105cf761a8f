#pragma once

#include <memory>

#include "engine/core/Asset.h"

namespace ebrin {

class AudioClip;
class AudioOutput;
class StreamedSound;

/// One clip being played. It is heard from its first Advance() until it ends or is destroyed.
class Playback {
public:
    Playback(AssetRef<const AudioClip> clip, float factor, bool loops);
    Playback(const Playback&) = delete;
    ~Playback();

    /// Called once a frame. Without a device this alone moves the position.
    void Advance(float seconds, float volume);

    bool HasEnded() const { return m_HasEnded; }
    float Position() const { return m_Position; }
    void Seek(float seconds);

private:
    void Begin(float volume);

    AssetRef<const AudioClip> m_Clip;
    float m_Factor;
    bool m_Loops;
    bool m_HasBegun = false;
    bool m_HasEnded = false;
    float m_Position = 0;
    std::shared_ptr<AudioOutput> m_Output;
    /// 0 while it is silent.
    unsigned m_Source = 0;
    /// Null for a clip that the device holds whole.
    std::unique_ptr<StreamedSound> m_Stream;
};

}  // namespace ebrin
