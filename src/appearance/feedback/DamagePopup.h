/*
 * Declares the combat text together with the fonts, sizes and times that steer it.
 */
#pragma once

#include "engine/scene/Component.h"
#include "foundation/records/Combat.h"

namespace ebrin {

class Font;
class Rigidbody;
class WorldText;

/// A floating text of combat, which shrinks, fades and removes itself.
class DamagePopup : public Component {
public:
    COMPONENT(DamagePopup, Component, m_CritDmg, m_CritHeal, m_CritDrainMana, m_Dmg, m_Heal, m_Experience, m_DrainMana,
              m_DmgTaken, m_CritDmgTaken, m_Text, m_Rigidbody, m_DestroyAfterSeconds, m_ReduceFontOffset,
              m_ReduceFontOffsetDuration, m_StartFontSizeCrit, m_StartFontSize, m_EndCharacterSize, m_FadePopupOffset,
              m_FadePopupDuration)

    Ref<WorldText> m_Text;
    // Public because DamageHandler throws the popup upwards and pushes it through this body.
    Ref<Rigidbody> m_Rigidbody;

    /// A combo grows with its `value`.
    void SetDamagePopupText(std::string text, eDamageType type, bool onPlayer, bool critical, int value);

    void OnStart() override;
    void OnUpdate() override;

private:
    const AssetRef<Font>& FontFor(eDamageType type, bool onPlayer, bool critical) const;

    // FontFor picks among these by type, by critical and by whether a player was hit.
    AssetRef<Font> m_CritDmg, m_CritHeal, m_CritDrainMana, m_Dmg, m_Heal, m_Experience, m_DrainMana, m_DmgTaken,
        m_CritDmgTaken;
    // Counted from OnStart, whether or not the fade has ended by then.
    float m_DestroyAfterSeconds = 0;
    // Age in seconds at which shrinking begins; the fade has its own offset below.
    float m_ReduceFontOffset = 0.5f;
    float m_ReduceFontOffsetDuration = 1;
    // Not used for combos, which grow from m_StartFontSize even when critical.
    float m_StartFontSizeCrit = 0.22f;
    float m_StartFontSize = 0.3f;
    float m_EndCharacterSize = 0.1f;
    float m_FadePopupOffset = 0.1f;
    float m_FadePopupDuration = 1;

    // Both are set in OnStart, and OnUpdate relies on them.
    double m_StartTime = 0;
    float m_AlphaPerSec = 0;
};

}  // namespace ebrin
