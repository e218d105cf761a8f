#pragma once

#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Fields.h"

namespace ebrin {

class AudioClip;

/// A set of sounds, of which an animation has an AudioManager play one.
struct ScriptableAudioAnim : Asset {
    std::vector<AssetRef<AudioClip>> m_AudioClips;
    FIELDS(ScriptableAudioAnim, m_AudioClips)
};

}  // namespace ebrin
