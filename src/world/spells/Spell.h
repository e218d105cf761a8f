#pragma once

#include <span>
#include <string_view>

#include "world/spells/SpellEffect.h"
#include "world/spells/SpellVisual.h"

namespace ebrin {

/// An entry of the spell table. A pointer to one holds for good: a spell that is built again keeps its place.
class Spell : public SpellTraits {
public:
    Spell() = default;
    explicit Spell(const SpellVisual& asset);

    /// Null for an unknown id.
    static const Spell* GetSpellTemplate(std::uint32_t id);
    static void AddScriptable(Spell spell);
    const SpellVisual* SpellVisualTemplate() const { return SpellVisual::GetSpellTemplate(m_Id); }

    /// In the client's language.
    std::string GetName() const;
    std::string ToolTip(int rank) const;
    /// Null when the rank has none.
    const std::vector<GossipTextStruct>* GetToolTipOfRank(int rank) const;
    /// Falls back to English.
    static std::string GetRightText(Local language, std::span<const GossipTextStruct> texts);

    bool HasRank(int rank) const;
    /// 0 without effects.
    std::uint8_t MaxRank() const;
    float MaxCastRange() const;
    /// False once the range is known, which MaxCastRange brings about.
    bool HasZoneSelectionZone() const;

    // These ask the first effect.
    bool HasTarget(const Entity& caster) const;
    bool IsPositiveSpell() const { return FirstEffectAllows(eTargetType::Ally); }
    bool IsDestTargetSpell() const { return FirstEffectAllows(eTargetType::Dest); }

    /// The animator's trigger; empty when there is none.
    std::string_view GetPlayerAttackAnimationName() const;
    /// The frames of the incantation and then those of the launch. None without an incantation.
    const std::vector<AssetRef<Sprite>>& GetLaunchIncantationSlashSprites() const;

    std::vector<SpellEffect> m_SpellEffects;

    // Only a server's table sets these.
    std::string m_NameTest;
    std::uint8_t m_CastableWhileMoving = 0;
    bool m_LaunchOnActiveTarget = false;

    static std::map<std::uint32_t, Spell> m_DictSpells;

private:
    bool FirstEffectAllows(eTargetType type) const {
        return !m_SpellEffects.empty() && m_SpellEffects[0].HasTarget(type);
    }

    mutable float m_MaxCastRange = kUnset;
    mutable std::vector<AssetRef<Sprite>> m_LaunchIncantationSlashSpriteCache;
};

}  // namespace ebrin
