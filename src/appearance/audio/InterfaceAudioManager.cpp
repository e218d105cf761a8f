/*
 * Requests name a kind of sound; the manager draws one of the clips listed for that kind and plays
 * it on its single source. Clicks on buttons arrive through a signal shared by the buttons and
 * take the same path with the configured kind.
 */
#include "appearance/audio/InterfaceAudioManager.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/scene/Register.h"
#include "engine/ui/widgets/Button.h"
#include "foundation/runtime/Role.h"

namespace ebrin {

REGISTER_COMPONENT(InterfaceAudioManager);

void InterfaceAudioManager::OnCreate() {
    Button::m_OnAnyClick.Connect(this, [this](const Ref<Button>&) { TriggerSound(m_ButtonSfx); });
}

bool InterfaceAudioManager::HasAudioClip(InterfaceSfxType type) const {
    return std::ranges::find(m_InterfaceSfx, type, &InterfaceSfx::m_Type) != m_InterfaceSfx.end();
}

// Entries of one kind are drawn with equal chance, so a clip listed twice for it comes up twice as
// often.
AssetRef<AudioClip> InterfaceAudioManager::GetAudioClip(InterfaceSfxType type) const {
    std::vector<AssetRef<AudioClip>> clips;
    for (const InterfaceSfx& sfx : m_InterfaceSfx) {
        if (sfx.m_Type == type) clips.push_back(sfx.m_AudioClip);
    }
    return clips.empty() ? nullptr : clips[Random::Int(0, static_cast<int>(clips.size()))];
}

void InterfaceAudioManager::TriggerSound(InterfaceSfxType type) {
    if (Utils::IsServer() || !m_AudioSource->IsEnabled()) return;
    if (const AssetRef<AudioClip> clip = GetAudioClip(type)) {
        // Stopping only once a clip is found keeps the current sound going when the kind has none.
        StopSound();
        m_AudioSource->PlayOneShot(clip, m_SoundLevel);
    }
}

void InterfaceAudioManager::StopSound() {
    m_AudioSource->Stop();
}

}  // namespace ebrin
