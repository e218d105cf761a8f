#pragma once

#include "engine/core/Asset.h"
#include "foundation/records/Aura.h"
#include "foundation/records/ItemKinds.h"
#include "foundation/records/Skill.h"

namespace ebrin {

class Spell;
class Sprite;
struct SpellEffect;

/// What a skill takes from its spell. A server may name a spell that the table lacks: that gives null, 0 or false.
namespace Skills {

const Spell* Template(const Skill& skill);
bool VisualExists(const Skill& skill);

/// In seconds.
float castTime(const Skill& skill);
/// In seconds, at the skill's rank. Not clamped.
float cooldown(const Skill& skill);
/// What is left of the cast, from 1 to 0. Not finite for an instant spell.
float CastTimePct(const Skill& skill);

std::uint32_t manaCosts(const Skill& skill);
AssetRef<Sprite> image(const Skill& skill);
bool showCastBar(const Skill& skill);
bool cancelCastIfTargetDied(const Skill& skill);
eWeaponType requiresWeapon(const Skill& skill);
bool CanBeCastWhileMoving(const Skill& skill);

}  // namespace Skills

/// Null when the table lacks the aura's spell or effect.
namespace Auras {

const Spell* GetScriptableSpell(const Aura& aura);
const SpellEffect* GetScriptableSpellEffect(const Aura& aura);

}  // namespace Auras
}  // namespace ebrin
