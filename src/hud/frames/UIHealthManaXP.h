#pragma once

#include "engine/scene/Component.h"

namespace ebrin {

class Entity;
class Image;
class Text;
class UIAuraSlot;
class UIPortrait;

/// The portrait, health, mana and auras of one entity; for the local player, its experience and money too.
class UIHealthManaXP : public Component {
public:
    COMPONENT(UIHealthManaXP, Component, m_Panel, m_Health, m_Mana, m_XP, m_XPRight, m_Portrait, m_HealthText,
              m_ManaText, m_CCText, m_HPText, m_UIAuraSlotPrefab, m_SlotAuraContainer, m_AuraPlaceHolderSlot,
              m_RemoveAurasVisualContainer, m_WithoutTargetDock, m_WithTargetDock, m_DailyquestIcon)

    static constexpr int kMaxAuras = 30;

    void SetTarget(const Ref<Entity>& target);
    void Show();
    void Hide();

    void UpdateAuras();
    void UpdateAurasRemaining();

    void OnUpdate() override;

    Ref<SceneObject> m_Panel;

private:
    void ShowVitals();
    void ShowExperience(float share);
    void DockDailyQuestIcon(const Ref<SceneObject>& dock);

    Ref<Image> m_Health;
    Ref<Image> m_Mana;
    OptionalRef<Image> m_XP;
    OptionalRef<Image> m_XPRight;
    OptionalRef<UIPortrait> m_Portrait;
    OptionalRef<Text> m_HealthText;
    OptionalRef<Text> m_ManaText;
    /// Crystal coins.
    OptionalRef<Text> m_CCText;
    /// Honour.
    OptionalRef<Text> m_HPText;

    Ref<UIAuraSlot> m_UIAuraSlotPrefab;
    Ref<SceneObject> m_SlotAuraContainer;
    /// Shown while there is no aura.
    OptionalRef<SceneObject> m_AuraPlaceHolderSlot;
    /// Hides the container while there is no aura.
    bool m_RemoveAurasVisualContainer = false;

    // Where the icon sits while the frame is hidden and while it is shown
    OptionalRef<SceneObject> m_WithoutTargetDock;
    OptionalRef<SceneObject> m_WithTargetDock;
    OptionalRef<SceneObject> m_DailyquestIcon;

    Ref<Entity> m_Target;
    std::vector<Ref<UIAuraSlot>> m_AuraSlots;
};

}  // namespace ebrin
