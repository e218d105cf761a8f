#pragma once

#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Fields.h"

namespace ebrin {

class AudioClip;

/// The sounds that an animation picks from.
class ScriptableAudioAnim : public Asset {
public:
    std::vector<AssetRef<AudioClip>> m_AudioClips;
    FIELDS(ScriptableAudioAnim, m_AudioClips)
};

}  // namespace ebrin
