#pragma once

#include "engine/scene/Component.h"

// Widgets about the device and its link. Each shows its panel only while there is a local player.

namespace ebrin {

class Image;
class Text;

class UIFps : public Component {
public:
    COMPONENT(UIFps, Component, m_Panel, m_FpsText)
    void OnUpdate() override;

private:
    Ref<SceneObject> m_Panel;
    Ref<Text> m_FpsText;
    /// Smoothed.
    float m_DeltaTime = 0;
};

/// Half the round trip to the map server.
class UIPing : public Component {
public:
    COMPONENT(UIPing, Component, m_Panel, m_Text)
    void OnStart() override;

private:
    void UpdatePing();

    Ref<SceneObject> m_Panel;
    Ref<Text> m_Text;
};

class UIBattery : public Component {
public:
    COMPONENT(UIBattery, Component, m_Panel, m_Battery, m_WarningLevel, m_BatteryWarning)

    void UpdateBatteryPct();

    void OnStart() override;

private:
    Ref<SceneObject> m_Panel;
    Ref<Image> m_Battery;
    float m_WarningLevel = 0;
    Ref<Image> m_BatteryWarning;
};

}  // namespace ebrin
