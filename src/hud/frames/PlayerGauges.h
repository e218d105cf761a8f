/*
 * Declares gauges for health, berserk and experience, and a set of references for a character
 * sheet. The gauges have no setters, because they fetch their values from the local player in
 * OnUpdate. It is enough to place one in a scene and set its references.
 */
#pragma once

#include "engine/scene/Component.h"

// Small views that follow the local player.

namespace ebrin {

class Button;
class Image;
class ProgressBar;
class Slider;
class Text;

// Serves alone or as the base of UIHealthBar.
class UIHealthNumber : public Component {
public:
    COMPONENT(UIHealthNumber, Component, m_HealthText)

    void OnUpdate() override;

private:
    // May stay unset, so that a UIHealthBar can show its fill without a number.
    OptionalRef<Text> m_HealthText;
};

class UIHealthBar : public UIHealthNumber {
public:
    COMPONENT(UIHealthBar, UIHealthNumber, m_Health)

    void OnUpdate() override;

private:
    Ref<Image> m_Health;
};

// Unlike UIHealthBar it drives ProgressBar widgets, shows berserk as well and has no number.
class UIHealthBarDynamic : public Component {
public:
    COMPONENT(UIHealthBarDynamic, Component, m_ProgressBar, m_BerserkBar)

    void OnUpdate() override;

private:
    Ref<ProgressBar> m_ProgressBar;
    Ref<ProgressBar> m_BerserkBar;
};

class UIExperienceBar : public Component {
public:
    COMPONENT(UIExperienceBar, Component, panel, slider, statusText)

    void OnUpdate() override;

private:
    // Off while there is no local player.
    Ref<SceneObject> panel;
    Ref<Slider> slider;
    Ref<Text> statusText;
};

/// The parts of a character sheet. Nothing fills them.
class UICharacterInfo : public Component {
public:
    COMPONENT(UICharacterInfo, Component, panel, damageText, defenseText, healthText, manaText, speedText, levelText,
              currentExperienceText, maximumExperienceText, skillExperienceText, strengthText, intelligenceText,
              strengthButton, intelligenceButton)

    Ref<SceneObject> panel;
    Ref<Text> damageText, defenseText, healthText, manaText, speedText, levelText;
    Ref<Text> currentExperienceText, maximumExperienceText, skillExperienceText, strengthText, intelligenceText;
    Ref<Button> strengthButton, intelligenceButton;
};

}  // namespace ebrin
