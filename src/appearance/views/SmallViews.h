#pragma once

#include "engine/scene/Component.h"
#include "foundation/records/Aura.h"

namespace ebrin {

class Entity;
class Image;
class Sprite;
class SpriteRenderer;

/// One aura in a unit frame, which fills it.
class UIAuraSlot : public Component {
public:
    COMPONENT(UIAuraSlot, Component, m_BackgroundColor, m_Icon)

    Aura m_Aura;
    /// In the aura's colour, and filled by the share of its duration that is left.
    Ref<Image> m_BackgroundColor;
    Ref<Image> m_Icon;
};

class UIPetStatus : public Component {
public:
    COMPONENT(UIPetStatus, Component)
};

/// The sign of an elite monster. What it shows is up to the template.
class UIEliteIndicator : public Component {
public:
    COMPONENT(UIEliteIndicator, Component, m_IndicatorPrefab, m_Content, m_Monster)

    OptionalRef<SceneObject> m_IndicatorPrefab;
    OptionalRef<SceneObject> m_Content;
    OptionalRef<Entity> m_Monster;

    void UpdateIcons() {}
    void HideIcons() { Object().SetActive(false); }
};

class UIEliteQualityMonster : public Component {
public:
    COMPONENT(UIEliteQualityMonster, Component, m_Current, m_EliteIcon, m_UncommonIcon, m_RareIcon, m_EpicIcon,
              m_LegendaryIcon)

    OptionalRef<SpriteRenderer> m_Current;
    AssetRef<Sprite> m_EliteIcon;
    AssetRef<Sprite> m_UncommonIcon;
    AssetRef<Sprite> m_RareIcon;
    AssetRef<Sprite> m_EpicIcon;
    AssetRef<Sprite> m_LegendaryIcon;
};

}  // namespace ebrin
