/*
 * Declares a volume control whose slider gives the level and whose two objects, one shown at a
 * time, stand for on and off.
 */
#pragma once

#include "engine/scene/Component.h"

namespace ebrin {

class Slider;

/// The master volume in the options.
class UIVolume : public Component {
public:
    COMPONENT(UIVolume, Component, m_VolumeSlider, m_VolOn, m_VolOff)
    HANDLERS(ChangeVol, TurnVolume)

    static float PreferredVolume();

    // Saves the level and applies it at once.
    void ChangeVol(float volume);
    // On gives full volume, 1, not the level held before it was turned off.
    void TurnVolume(bool on);

    void OnStart() override;

private:
    void ShowSwitch(bool on);

    Ref<Slider> m_VolumeSlider;
    Ref<SceneObject> m_VolOn;
    Ref<SceneObject> m_VolOff;
};

}  // namespace ebrin
