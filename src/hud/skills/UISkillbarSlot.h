#pragma once

#include "engine/input/KeyCode.h"
#include "engine/scene/Component.h"
#include "hud/slots/SlotRoles.h"

namespace ebrin {

class Animator;
class Button;
class FeedbackPlayer;
class ProgressBar;
class Text;
class UIDragAndDropable;

/// One button of a skill bar, which fills it.
class UISkillbarSlot : public Component, public IDraggedView {
public:
    COMPONENT(UISkillbarSlot, Component, dragAndDropable, image, button, cooldownOverlay, cooldownCircle, m_Animator,
              m_KeyCode, m_KeyBindText, m_LevelRank, m_Feedbacks, m_ProgressBar, m_ImageCharge, m_TextCharge)

    void ShowEmpty(bool takesDrops);
    void ShowKey(bool shown);
    /// `progress` towards the next charge runs from 0 to 1.
    void ShowCharges(int charges, float progress);
    void HideCharges();
    void ShowCooldown(float elapsed);
    void PlayPress();

    void OnDragged(Image& ghost) override;

    Ref<UIDragAndDropable> dragAndDropable;
    Ref<Image> image;
    Ref<Button> button;
    Ref<SceneObject> cooldownOverlay;
    /// Fills up as the cooldown passes.
    Ref<Image> cooldownCircle;
    OptionalRef<Animator> m_Animator;
    KeyCode m_KeyCode = KeyCode::None;
    OptionalRef<SceneObject> m_KeyBindText;
    Ref<Text> m_LevelRank;
    OptionalRef<FeedbackPlayer> m_Feedbacks;
    Ref<ProgressBar> m_ProgressBar;
    Ref<Image> m_ImageCharge;
    Ref<Text> m_TextCharge;
};

}  // namespace ebrin
