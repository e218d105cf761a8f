#pragma once

#include "engine/scene/Component.h"

// Whether the player's character shows its cloak and its helmet. Each choice is kept by character, on this device.

namespace ebrin {

class UIDisplayCloak : public Component {
public:
    COMPONENT(UIDisplayCloak, Component, m_CloakDisplayOn, m_CloakDisplayOff, m_DisplayCloak)
    HANDLERS(SetDisplay)

    void SetDisplay();
    void OnStart() override;

private:
    Ref<SceneObject> m_CloakDisplayOn;
    Ref<SceneObject> m_CloakDisplayOff;
    bool m_DisplayCloak = true;
};

class UIDisplayHelmet : public Component {
public:
    COMPONENT(UIDisplayHelmet, Component, m_HelmetDisplayOn, m_HelmetDisplayOff, m_DisplayHelmet)
    HANDLERS(SetDisplay)

    void SetDisplay();
    void OnStart() override;

private:
    Ref<SceneObject> m_HelmetDisplayOn;
    Ref<SceneObject> m_HelmetDisplayOff;
    bool m_DisplayHelmet = false;
};

}  // namespace ebrin
