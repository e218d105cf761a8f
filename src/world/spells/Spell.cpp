/*
 * Holds the table of spells and works out what is shown of one: its name, tooltip, range,
 * animation and cast frames. A Spell is built from a SpellVisual or filled in directly, then
 * enters the table through AddScriptable, and callers reach it by id through GetSpellTemplate. The
 * cast range and the frames are worked out on first use and kept in mutable members, so const
 * calls write to the shared entry. The order of calls matters for HasZoneSelectionZone, whose
 * answer depends on whether the range is settled.
 */
#include "world/spells/Spell.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Strings.h"
#include "foundation/catalogues/ClientScriptableIncantation.h"
#include "foundation/text/Format.h"
#include "foundation/text/Language.h"

namespace ebrin {
namespace {

// Drops the fraction: 1500 milliseconds are shown as 1 second.
std::string WholeSeconds(std::uint32_t milliseconds) {
    return Utils::PrettySeconds(std::floor(MillisecondsToSeconds(milliseconds)));
}

}  // namespace

std::map<std::uint32_t, Spell> Spell::m_DictSpells;
ON_PROCESS_RESET(Spell::m_DictSpells.clear());

// The asset's minimum range becomes the maximum here. If it is kUnset, MaxCastRange later takes
// the range from the effects.
Spell::Spell(const SpellVisual& asset)
    : SpellTraits(asset),
      m_SpellEffects(asset.m_Effects.begin(), asset.m_Effects.end()),
      m_MaxCastRange(asset.m_MinCastRange) {}

const Spell* Spell::GetSpellTemplate(std::uint32_t id) {
    const auto found = m_DictSpells.find(id);
    return found == m_DictSpells.end() ? nullptr : &found->second;
}

void Spell::AddScriptable(Spell spell) {
    const std::uint32_t id = spell.m_Id;
    // Assigning to an existing entry keeps its address, so pointers from GetSpellTemplate stay
    // good and see the new data. Pointers into its old effects or tooltips do not, and its cached
    // range and frames are replaced as well.
    m_DictSpells[id] = std::move(spell);
}

std::string Spell::GetName() const {
    // Only the first entry is used as the name, and it needs at least one text.
    if (m_SkillName.empty() || m_SkillName[0].m_GossipTexts.empty()) return "No name";
    return m_SkillName[0].GetStringForLocal(Utils::m_LanguageClient);
}

std::string Spell::ToolTip(int rank) const {
    const std::vector<GossipTextStruct>* texts = GetToolTipOfRank(rank);
    if (!texts) return "No description available";
    std::string text = GetRightText(Utils::m_LanguageClient, *texts);
    text = ReplaceAll(text, "{NAME}", m_NameTest);
    text = ReplaceAll(text, "{CASTTIME}", WholeSeconds(m_CastTime));
    text = ReplaceAll(text, "{COOLDOWN}", WholeSeconds(m_Cooldown));
    // MaxCastRange may settle the range as a side effect, so building a tooltip can turn
    // HasZoneSelectionZone false.
    text = ReplaceAll(text, "{CASTRANGE}", Format::General(MaxCastRange()));
    return ReplaceAll(text, "{MANACOSTS}", std::to_string(m_ManaCost));
}

const std::vector<GossipTextStruct>* Spell::GetToolTipOfRank(int rank) const {
    const auto found = std::ranges::find(m_ToolTip, rank, &RankToolTip::m_Rank);
    return rank < 0 || found == m_ToolTip.end() ? nullptr : &found->m_ToolTip;
}

// A text in the wanted language wins as soon as it is met, wherever English stands in the list.
// With several English texts the last one is the fallback. An empty list, or one with neither
// language, is logged and gives a fixed text.
std::string Spell::GetRightText(Local language, std::span<const GossipTextStruct> texts) {
    const GossipTextStruct* english = nullptr;
    for (const GossipTextStruct& text : texts) {
        if (text.m_Language == language) return text.m_Text;
        if (text.m_Language == Local::EN) english = &text;
    }
    if (english) return english->m_Text;
    Log::Info("TEXT ERROR : Stack trace");
    Log::Info("StackTrace: '{}'", "Spell::GetRightText");
    return "TEXT ERROR";
}

bool Spell::HasRank(int rank) const {
    return std::ranges::find(m_SpellEffects, rank, &SpellEffect::m_Rank) != m_SpellEffects.end();
}

std::uint8_t Spell::MaxRank() const {
    // The test for emptiness is needed because max_element would give the end, which must not be
    // dereferenced.
    return m_SpellEffects.empty() ? 0 : std::ranges::max_element(m_SpellEffects, {}, &SpellEffect::m_Rank)->m_Rank;
}

// Effects with minimum ranges of 5 and 12 give 12, which is kept for later calls. A spell without
// effects stays at kUnset and returns it.
float Spell::MaxCastRange() const {
    if (m_MaxCastRange != kUnset) return m_MaxCastRange;
    for (const SpellEffect& effect : m_SpellEffects) {
        m_MaxCastRange = std::max(m_MaxCastRange, static_cast<float>(effect.m_TargetRangeMin));
    }
    return m_MaxCastRange;
}

bool Spell::HasZoneSelectionZone() const {
    const auto zone = std::ranges::find(m_SpellEffects, TargetSelection::Zone, &SpellEffect::m_TargetSelection);
    return m_MaxCastRange == kUnset && zone != m_SpellEffects.end();
}

// The names for the two SPELL_ values have CAST_ in front, so they can't be formed from the enum's
// spelling. The views point at literals and stay valid.
std::string_view Spell::GetPlayerAttackAnimationName() const {
    switch (m_PlayerAttackAnimation) {
        case PlayerAnimation::ATTACK_SWORD: return "ATTACK_SWORD";
        case PlayerAnimation::ATTACK_BOW: return "ATTACK_BOW";
        case PlayerAnimation::ATTACK_WAND: return "ATTACK_WAND";
        case PlayerAnimation::SPELL_POSITIF: return "CAST_SPELL_POSITIF";
        case PlayerAnimation::SPELL_NEGATIF: return "CAST_SPELL_NEGATIF";
        default: return {};
    }
}

const std::vector<AssetRef<Sprite>>& Spell::GetLaunchIncantationSlashSprites() const {
    std::vector<AssetRef<Sprite>>& sprites = m_LaunchIncantationSlashSpriteCache;
    if (!sprites.empty()) return sprites;
    for (const std::int32_t id : {m_IncantationSpellAssetId, m_LaunchSpellAssetId}) {
        // A negative id means none, while 0 is a real id. A missing incantation ends the loop, so
        // the launch is not used without it. The test also keeps negative ids from the unsigned
        // cast below.
        if (id < 0) break;
        const auto frames = ClientScriptableIncantation::GetSpritesOfIncantationId(static_cast<std::uint16_t>(id));
        sprites.insert(sprites.end(), frames.begin(), frames.end());
    }
    return sprites;
}

}  // namespace ebrin
