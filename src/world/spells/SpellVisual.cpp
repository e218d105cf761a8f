/*
 * Keeps the spell assets and their effects in two maps by id. Loaded catalogues and the
 * NetworkManagerMMO subscription both enter through AddSpellVisualToSpell, which also builds the
 * Spell, so the maps and the Spell registry are filled together.
 */
#include "world/spells/SpellVisual.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/ProcessState.h"
#include "engine/render/Sprite.h"
#include "engine/scene/format/AssetType.h"
#include "foundation/content/LoaderScriptable.h"
#include "net/map/NetworkManagerMMO.h"
#include "world/spells/Spell.h"

namespace ebrin {

REGISTER_ASSET(SpellVisual);

std::map<std::uint32_t, AssetRef<SpellVisual>> SpellVisual::m_DictCacheTemplate;
std::map<std::uint32_t, AssetRef<const SpellEffectVisual>> SpellVisual::m_DictCacheEffectTemplate;
ON_PROCESS_RESET(SpellVisual::m_DictCacheTemplate.clear(); SpellVisual::m_DictCacheEffectTemplate.clear());

// Statics of one file are initialised in order, so the maps above exist before this hands out a
// callback that writes to them.
static const Subscription kCompiledSpells = NetworkManagerMMO::TopUp<SpellVisual>(&SpellVisual::AddSpellVisualToSpell);

Routine SpellVisual::LoadScriptableSpell(Ref<Component> host, ProgressAction progress, ErrorAction error) {
    return LoaderScriptable::LoadCatalogue<Self>(host, "scriptablespell", AddSpellVisualToSpell, std::move(progress),
                                                 std::move(error));
}

void SpellVisual::AddSpellVisualToSpell(const AssetRef<SpellVisual>& asset) {
    m_DictCacheTemplate[asset->m_Id] = asset;
    // The entry points at the effect inside the asset but shares ownership of the whole asset. It
    // stays valid as long as m_Effects is not resized afterwards.
    for (const SpellEffectVisual& effect : asset->m_Effects) m_DictCacheEffectTemplate[effect.m_Id] = {asset, &effect};
    Spell::AddScriptable(Spell(*asset));
}

const SpellVisual* SpellVisual::GetSpellTemplate(std::uint32_t id) {
    const auto found = m_DictCacheTemplate.find(id);
    return found == m_DictCacheTemplate.end() ? nullptr : found->second.get();
}

const SpellEffectVisual* SpellVisual::GetSpellEffectTemplate(std::uint32_t effectId) {
    const auto found = m_DictCacheEffectTemplate.find(effectId);
    return found == m_DictCacheEffectTemplate.end() ? nullptr : found->second.get();
}

}  // namespace ebrin
