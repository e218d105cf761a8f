/*
 * Describes a skill as an asset, with its texts, pictures, sounds, requirements and costs, and
 * keeps a static table of such assets by id. The table is filled through AddSkillTemplateToCache
 * and read through the other static methods, which all share the one map. The instance methods
 * turn a template into tooltip text and cast frames.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "foundation/records/ItemKinds.h"
#include "foundation/records/Stats.h"

namespace ebrin {

class AudioClip;
class Sprite;

/// The older description of a skill, which content may still hold. The game reads SpellVisual.
class SkillTemplate : public Asset {
public:
    std::uint32_t m_Id = 0;
    std::string toolTip;
    AssetRef<Sprite> image;
    AssetRef<Sprite> image_unlearned;
    bool showCastBar = false;
    bool cancelCastIfTargetDied = false;
    bool m_ByPassDamageProof = false;
    std::string m_AnimationName;
    /// Their names choose built-in sprite sheets.
    AssetRef<Sprite> m_WeaponSlash;
    AssetRef<Sprite> m_IncantationSpell;
    AssetRef<Sprite> m_LaunchSpell;
    AssetRef<AudioClip> m_LaunchAudio;
    AssetRef<AudioClip> m_TouchAudio;
    bool m_CanBeCastWhileMoving = false;
    // The skill that must be known before this one. Its name goes into the tooltip when
    // requirements are shown; null leaves that line out.
    AssetRef<SkillTemplate> predecessor;
    eWeaponType m_RequiresWeapon = eWeaponType::None;
    LevelBasedInt requiredLevel;
    LevelBasedLong requiredSkillExperience;
    std::int32_t maxLevel = 1;
    LevelBasedInt manaCosts;
    LevelBasedFloat castTime;
    LevelBasedFloat damageTime;
    LevelBasedFloat cooldown;
    LevelBasedFloat castRange;
    FIELDS(SkillTemplate, m_Id, toolTip, image, image_unlearned, showCastBar, cancelCastIfTargetDied,
           m_ByPassDamageProof, m_AnimationName, m_WeaponSlash, m_IncantationSpell, m_LaunchSpell, m_LaunchAudio,
           m_TouchAudio, m_CanBeCastWhileMoving, predecessor, m_RequiresWeapon, requiredLevel, requiredSkillExperience,
           maxLevel, manaCosts, castTime, damageTime, cooldown, castRange)

    static void AddSkillTemplateToCache(const AssetRef<SkillTemplate>& skill) {
        // The id must be set before this call, since it is the key. A second template with the
        // same id replaces the first. The skill must not be null, as it is dereferenced here.
        m_DictCacheTemplate[skill->m_Id] = skill;
    }
    static bool TemplateExist(std::uint32_t id) { return m_DictCacheTemplate.contains(id); }
    /// Null for an unknown id.
    static AssetRef<SkillTemplate> GetSkillTemplate(std::uint32_t id);
    // The live map and not a copy, in order of id; later additions show through the reference.
    static const std::map<std::uint32_t, AssetRef<SkillTemplate>>& GetAllTemplates() { return m_DictCacheTemplate; }

    std::string ToolTip(int level, bool showRequirements) const;
    /// The slash's frames if there is one, or else the incantation's and the launch's.
    const std::vector<AssetRef<Sprite>>& GetLaunchIncantationSlashSprites();

    // Public, so that the reset hook in the .cpp file can clear it between runs.
    static std::map<std::uint32_t, AssetRef<SkillTemplate>> m_DictCacheTemplate;

private:
    // Not among the FIELDS, since it is derived from the sprites above. Once it holds frames, a
    // change to those sprites no longer has an effect.
    std::vector<AssetRef<Sprite>> m_LaunchIncantationSlashSpriteCache;
};

}  // namespace ebrin
