#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "foundation/content/CatalogueLoader.h"
#include "foundation/records/Combat.h"
#include "foundation/records/ItemKinds.h"
#include "foundation/text/GossipText.h"
#include "world/spells/EffectInfo.h"

namespace ebrin {

class AudioClip;
class SceneObject;
class Sprite;

enum class PlayerAnimation : std::int8_t {
    ATTACK_SWORD,
    ATTACK_BOW,
    ATTACK_WAND,
    SPELL_POSITIF,
    SPELL_NEGATIF,
    SPELL_QUEST
};

struct RankToolTip {
    std::int32_t m_Rank = 0;
    std::vector<GossipTextStruct> m_ToolTip;
    FIELDS(RankToolTip, m_Rank, m_ToolTip)
};

/// How the unit frames show an aura.
struct AuraUIVisual {
    Color m_Color;
    AssetRef<Sprite> m_Sprite;
    FIELDS(AuraUIVisual, m_Color, m_Sprite)
};

/// One effect of a spell at one rank, as the content describes it.
struct SpellEffectVisual {
    /// A template that holds a OneTimeTargetSkillEffectAnimation.
    OptionalRef<SceneObject> m_AnimationTargetVisualEffect;
    /// The template of the zone, for TargetSelection::Zone.
    OptionalRef<SceneObject> m_EffectArea;
    std::vector<std::int32_t> m_VisualDatas;
    /// The first is placed on an entity while the aura lasts.
    std::vector<Ref<SceneObject>> m_VisualGameObjects;
    TargetSelection m_TargetSelection = TargetSelection::Closest;
    std::vector<AuraUIVisual> m_AuraUIVisual;
    /// Unique across all spells.
    std::uint32_t m_Id = 0;
    std::uint32_t m_SpellId = 0;
    std::uint8_t m_Rank = 0;
    eEffectType m_EffectType = eEffectType::ApplyAura;
    EffectInfo m_EffectInfo;
    std::uint32_t m_TargetRange = 0;
    eTargetType m_TargetType{};
    /// In degrees; 360 or more is all around.
    std::uint32_t m_TargetAngle = 0;
    FIELDS(SpellEffectVisual, m_AnimationTargetVisualEffect, m_EffectArea, m_VisualDatas, m_VisualGameObjects,
           m_TargetSelection, m_AuraUIVisual, m_Id, m_SpellId, m_Rank, m_EffectType, m_EffectInfo, m_TargetRange,
           m_TargetType, m_TargetAngle)

    float TargetRangeMin() const { return static_cast<float>(m_TargetRange); }
};

/// What a spell has in common with the asset that it is built from. Times are in milliseconds.
struct SpellTraits {
    static constexpr float kUnset = -2;

    std::uint32_t m_Id = 0;
    std::vector<TitleText> m_SkillName;
    std::vector<RankToolTip> m_ToolTip;
    std::string m_Description;
    AssetRef<Sprite> m_Icon;
    AssetRef<Sprite> m_IconUnlearned;
    bool m_ShowCastBar = false;
    bool cancelCastIfTargetDied = false;
    eWeaponType m_WeaponType = eWeaponType::None;
    std::uint8_t m_Passive = 0;
    std::uint32_t m_ManaCost = 0;
    std::uint32_t m_CastTime = 0;
    std::uint32_t m_Cooldown = 0;
    std::int32_t m_Power = 0;
    PlayerAnimation m_PlayerAttackAnimation = PlayerAnimation::ATTACK_SWORD;
    eFeedbackType m_FeedbackTypeCaster = eFeedbackType::None;
    eFeedbackType m_FeedbackTypeTarget = eFeedbackType::None;
    eFeedbackType m_FeedbackTypeRPC = eFeedbackType::None;
    /// Ids of the incantation catalogue, or -1.
    std::int32_t m_IncantationSpellAssetId = -1;
    std::int32_t m_LaunchSpellAssetId = -1;
    AssetRef<AudioClip> m_LaunchAudio;
    AssetRef<AudioClip> m_TouchAudio;
    FIELDS(SpellTraits, m_Id, m_SkillName, m_ToolTip, m_Description, m_Icon, m_IconUnlearned, m_ShowCastBar,
           cancelCastIfTargetDied, m_WeaponType, m_Passive, m_ManaCost, m_CastTime, m_Cooldown, m_Power,
           m_PlayerAttackAnimation, m_FeedbackTypeCaster, m_FeedbackTypeTarget, m_FeedbackTypeRPC,
           m_IncantationSpellAssetId, m_LaunchSpellAssetId, m_LaunchAudio, m_TouchAudio)
};

/// The content asset of one spell, and the registry of them all.
class SpellVisual : public Asset, public SpellTraits {
public:
    std::string m_NameSpell;
    bool m_NeedActiveTargetToLaunch = false;
    bool m_ByPassDamageProof = false;
    std::vector<SpellEffectVisual> m_Effects;
    float m_CalcultationModifier = kUnset;
    /// When set, the range that the spell reports in place of its effects'.
    float m_MinCastRange = kUnset;
    DERIVED_FIELDS(SpellVisual, SpellTraits, m_NameSpell, m_NeedActiveTargetToLaunch, m_ByPassDamageProof, m_Effects,
                   m_CalcultationModifier, m_MinCastRange)

    static Routine LoadScriptableSpell(Ref<Component> host, ProgressAction progress, ErrorAction error);

    /// Registers the asset and its effects, and builds its Spell, in place of any of the same id.
    static void AddSpellVisualToSpell(const AssetRef<SpellVisual>& asset);

    /// Null for an unknown id.
    static const SpellVisual* GetSpellTemplate(std::uint32_t id);
    static const SpellEffectVisual* GetSpellEffectTemplate(std::uint32_t effectId);
    static bool TemplateExist(std::uint32_t id) { return m_DictCacheTemplate.contains(id); }
    static bool TemplateEffectExist(std::uint32_t effectId) { return m_DictCacheEffectTemplate.contains(effectId); }
    static const std::map<std::uint32_t, AssetRef<SpellVisual>>& GetAllTemplates() { return m_DictCacheTemplate; }

    static std::map<std::uint32_t, AssetRef<SpellVisual>> m_DictCacheTemplate;
    static std::map<std::uint32_t, AssetRef<const SpellEffectVisual>> m_DictCacheEffectTemplate;
};

}  // namespace ebrin
