/*
 * Keeps the skill templates by id and builds two things from them: the tooltip text and the list
 * of cast frames. Templates enter the table through AddSkillTemplateToCache, and until then
 * GetSkillTemplate gives null for them. The frames are looked up on first use and kept in the
 * template.
 */
#include "world/spells/SkillTemplate.h"

#include "engine/audio/AudioClip.h"
#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/render/Sprite.h"
#include "engine/scene/format/AssetType.h"
#include "foundation/text/Format.h"

namespace ebrin {

REGISTER_ASSET(SkillTemplate);

std::map<std::uint32_t, AssetRef<SkillTemplate>> SkillTemplate::m_DictCacheTemplate;
ON_PROCESS_RESET(SkillTemplate::m_DictCacheTemplate.clear());

AssetRef<SkillTemplate> SkillTemplate::GetSkillTemplate(std::uint32_t id) {
    // The test comes first because operator[] would add a null entry for an unknown id, and
    // TemplateExist would then report it as present.
    return TemplateExist(id) ? m_DictCacheTemplate[id] : nullptr;
}

// The level only fills {LEVEL}; the other numbers are base values and stay the same at any level.
std::string SkillTemplate::ToolTip(int level, bool showRequirements) const {
    std::string text = ReplaceAll(toolTip, "{NAME}", Name());
    text = ReplaceAll(text, "{LEVEL}", std::to_string(level));
    text = ReplaceAll(text, "{CASTTIME}", Utils::PrettySeconds(castTime.baseValue));
    text = ReplaceAll(text, "{COOLDOWN}", Utils::PrettySeconds(cooldown.baseValue));
    text = ReplaceAll(text, "{CASTRANGE}", Format::General(castRange.baseValue));
    text = ReplaceAll(text, "{MANACOSTS}", std::to_string(manaCosts.baseValue));
    if (!showRequirements) return text;

    text += fmt::format("\n<b><i>Required Level: {}</i></b>\n<b><i>Required Skill Exp.: {}</i></b>\n",
                        requiredLevel.baseValue, requiredSkillExperience.baseValue);
    if (predecessor) text += fmt::format("<b><i>Required Skill: {} </i></b>\n", predecessor->Name());
    return text;
}

const std::vector<AssetRef<Sprite>>& SkillTemplate::GetLaunchIncantationSlashSprites() {
    std::vector<AssetRef<Sprite>>& sprites = m_LaunchIncantationSlashSpriteCache;
    // Only a list with frames counts as cached, so an empty result is looked up again at the next
    // call.
    if (!sprites.empty()) return sprites;
    if (m_WeaponSlash) return sprites = Content::Resources<Sprite>("Slash/" + m_WeaponSlash->Name());
    for (const AssetRef<Sprite>& sheet : {m_IncantationSpell, m_LaunchSpell}) {
        // Stops and does not skip: without an incantation the launch's frames are left out too,
        // while a missing launch leaves the incantation's frames alone.
        if (!sheet) break;
        const auto frames = Content::Resources<Sprite>("Incantation/" + sheet->Name());
        sprites.insert(sprites.end(), frames.begin(), frames.end());
    }
    return sprites;
}

}  // namespace ebrin
