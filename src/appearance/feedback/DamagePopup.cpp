/*
 * Runs the short life of one combat text. SetDamagePopupText chooses font and size, OnStart sets
 * the removal timer and the fading speed, and OnUpdate then shrinks and fades the text by its age.
 */
#include "appearance/feedback/DamagePopup.h"

#include "engine/physics/Rigidbody.h"
#include "engine/render/text/Font.h"
#include "engine/render/world/WorldText.h"
#include "engine/scene/Register.h"

namespace ebrin {

REGISTER_COMPONENT(DamagePopup);

void DamagePopup::SetDamagePopupText(std::string text, eDamageType type, bool onPlayer, bool critical, int value) {
    constexpr float kGrowthPerHit = 0.25f;
    // The count is a server's word, and glyphs are rasterised at the size that they are shown in.
    constexpr int kMostHitsToGrow = 20;

    m_Text->SetFont(FontFor(type, onPlayer, critical));
    m_Text->SetText(std::move(text));
    if (type == eDamageType::Combo) {
        // From a start size of 0.3, three hits give 0.45, and twenty or more give 1.725. Zero or
        // less counts as one hit.
        const int furtherHits = std::clamp(value, 1, kMostHitsToGrow) - 1;
        m_Text->SetFontSize(m_StartFontSize * (1 + static_cast<float>(furtherHits) * kGrowthPerHit));
    } else {
        m_Text->SetFontSize(critical ? m_StartFontSizeCrit : m_StartFontSize);
    }
}

// On a player, the first matching flag decides, from Damage down to Experience.
const AssetRef<Font>& DamagePopup::FontFor(eDamageType type, bool onPlayer, bool critical) const {
    using enum eDamageType;
    if (!onPlayer) return !HasAny(type, Damage) ? m_DmgTaken : critical ? m_CritDmg : m_Dmg;
    if (HasAny(type, Damage)) return critical ? m_CritDmgTaken : m_DmgTaken;
    if (HasAny(type, Heal)) return critical ? m_CritHeal : m_Heal;
    if (HasAny(type, DrainMana)) return critical ? m_CritDrainMana : m_DrainMana;
    return HasAny(type, Experience) ? m_Experience : m_DmgTaken;
}

void DamagePopup::OnStart() {
    CallAfter(m_DestroyAfterSeconds, [this] { Object().Destroy(); });
    m_StartTime = Time::Now();
    // Spreads the starting alpha over the fade, so the duration must be above zero.
    m_AlphaPerSec = m_Text->GetColor().a / m_FadePopupDuration;
}

void DamagePopup::OnUpdate() {
    const double age = Time::Now() - m_StartTime;
    if (age >= m_ReduceFontOffset && m_Text->FontSize() > m_EndCharacterSize) {
        // The defaults take off 0.2 a second. The rate ignores the actual size, so a larger combo
        // text shrinks for longer: 1.75 seconds from 0.45, against 1 second from 0.3.
        const float reductionPerSecond = (m_StartFontSize - m_EndCharacterSize) / m_ReduceFontOffsetDuration;
        m_Text->SetFontSize(m_Text->FontSize() - reductionPerSecond * Time::Delta());
    }
    if (age >= m_FadePopupOffset) {
        const Color color = m_Text->GetColor();
        m_Text->SetColor(color.WithAlpha(color.a - m_AlphaPerSec * Time::Delta()));
    }
}

}  // namespace ebrin
