/*
 * Answers questions about a skill or an aura by looking up its spell in the table of Spell. The
 * skill getters go through SpellOrBlank, so they read a default spell when the id is unknown and
 * need no null checks. Template and the Auras functions hand the null on to the caller instead.
 */
#include "world/spells/Skills.h"

#include <algorithm>

#include "world/spells/Spell.h"

namespace ebrin {
namespace {

/// A spell whose cooldown shortens by `m_Seconds` with every `m_Ranks` ranks after the first.
struct CooldownReduction {
    std::uint32_t m_SpellId;
    float m_Seconds;
    int m_Ranks;
};

// One row for each spell at most: the search in cooldown stops at the first match.
constexpr CooldownReduction kCooldownReductions[] = {{6, 0.3f, 10}, {33, 0.5f, 10},  {36, 0.25f, 10},
                                                     {38, 0.5f, 5}, {202, 0.5f, 10}, {203, 0.5f, 10}};

// The blank is static, so the returned reference stays valid in both cases.
const Spell& SpellOrBlank(const Skill& skill) {
    static const Spell kBlank;
    const Spell* spell = Skills::Template(skill);
    return spell ? *spell : kBlank;
}

}  // namespace

const Spell* Skills::Template(const Skill& skill) {
    return Spell::GetSpellTemplate(skill.m_Id);
}

bool Skills::VisualExists(const Skill& skill) {
    // Asks the table of visuals, not that of spells, so this can differ from whether Template
    // finds something.
    return SpellVisual::TemplateExist(skill.m_Id);
}

float Skills::castTime(const Skill& skill) {
    return MillisecondsToSeconds(SpellOrBlank(skill).m_CastTime);
}

float Skills::cooldown(const Skill& skill) {
    const Spell& spell = SpellOrBlank(skill);
    const float base = MillisecondsToSeconds(spell.m_Cooldown);
    const auto* reduction = std::ranges::find(kCooldownReductions, spell.m_Id, &CooldownReduction::m_SpellId);
    if (reduction == std::end(kCooldownReductions)) return base;
    // Integer division counts full steps only. Spell 6 at rank 10 has 9 / 10 = 0 steps; at rank 21
    // it has 20 / 10 = 2 and loses 0.6 seconds. Rank 0 counts as the first.
    const int steps = std::max(skill.m_Rank - 1, 0) / reduction->m_Ranks;
    return static_cast<float>(base - double{reduction->m_Seconds} * steps);
}

float Skills::CastTimePct(const Skill& skill) {
    // With 0.5 seconds left of a cast of 2 seconds this gives 0.25.
    return static_cast<float>(skill.CastTimeRemaining()) / castTime(skill);
}

std::uint32_t Skills::manaCosts(const Skill& skill) {
    return SpellOrBlank(skill).m_ManaCost;
}

AssetRef<Sprite> Skills::image(const Skill& skill) {
    return SpellOrBlank(skill).m_Icon;
}

bool Skills::showCastBar(const Skill& skill) {
    return SpellOrBlank(skill).m_ShowCastBar;
}

bool Skills::cancelCastIfTargetDied(const Skill& skill) {
    return SpellOrBlank(skill).cancelCastIfTargetDied;
}

eWeaponType Skills::requiresWeapon(const Skill& skill) {
    return SpellOrBlank(skill).m_WeaponType;
}

bool Skills::CanBeCastWhileMoving(const Skill& skill) {
    // Only 1 means yes; another value that is not zero counts as no.
    return SpellOrBlank(skill).m_CastableWhileMoving == 1;
}

const Spell* Auras::GetScriptableSpell(const Aura& aura) {
    return Spell::GetSpellTemplate(aura.m_SpellId);
}

const SpellEffect* Auras::GetScriptableSpellEffect(const Aura& aura) {
    const Spell* spell = GetScriptableSpell(aura);
    // The index comes with the aura, so it is checked against the size first. The pointer leads
    // into the spell's own vector and must not be kept across an AddScriptable for that spell.
    return spell && aura.m_EffectIndex < spell->m_SpellEffects.size() ? &spell->m_SpellEffects[aura.m_EffectIndex]
                                                                      : nullptr;
}

}  // namespace ebrin
