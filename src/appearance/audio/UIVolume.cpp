/*
 * Keeps the master volume in the preferences and applies changes to the audio listener. The slider
 * and the on and off objects are only views of that stored value, which is 1 until one has been
 * saved.
 */
#include "appearance/audio/UIVolume.h"

#include "engine/audio/Audio.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Register.h"
#include "engine/ui/widgets/Slider.h"

namespace ebrin {
namespace {

constexpr std::string_view kVolumePreference = "PrefVolume";

}  // namespace

REGISTER_COMPONENT(UIVolume);

float UIVolume::PreferredVolume() {
    return Preferences::GetFloat(kVolumePreference, 1);
}

void UIVolume::OnStart() {
    ShowSwitch(PreferredVolume() > 0);
    m_VolumeSlider->SetValueSilently(PreferredVolume());
}

void UIVolume::ChangeVol(float volume) {
    Preferences::SetFloat(kVolumePreference, volume);
    Audio::SetListenerVolume(volume);
}

void UIVolume::TurnVolume(bool on) {
    ShowSwitch(on);
    ChangeVol(on ? 1 : 0);
    // This must follow ChangeVol, since the slider reads back the value just stored. It is set
    // silently so that the update does not come round as another change.
    m_VolumeSlider->SetValueSilently(PreferredVolume());
}

void UIVolume::ShowSwitch(bool on) {
    m_VolOn->SetActive(on);
    m_VolOff->SetActive(!on);
}

}  // namespace ebrin
