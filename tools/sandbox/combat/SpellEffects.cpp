/*
 * Turns a spell into its effects on entities. Apply picks the effects of the wanted rank, Reach
 * finds whom each of them meets, and Touch carries it out through Combat, AuraKeeper or the
 * target's mana. Nothing here asks for mana or a cooldown.
 */
#include "sandbox/combat/SpellEffects.h"

#include "sandbox/combat/AuraKeeper.h"
#include "sandbox/combat/Combat.h"
#include "sandbox/map/MapServer.h"
#include "world/player/Player.h"
#include "world/spells/Spell.h"

namespace ebrin::sandbox {
namespace {

/// Counted and not rolled, so that a journey always sees the same numbers.
constexpr int kHitsPerCritical = 5;
constexpr int kCriticalFactor = 2;
constexpr std::uint32_t kFullCircle = 360;

}  // namespace

REGISTER_TOPIC(SpellEffects);

SpellEffects::SpellEffects(Sandbox& sandbox) : m_Combat(sandbox.Get<Combat>()), m_Auras(sandbox.Get<AuraKeeper>()) {
    sandbox.AddCommand("spell apply ID", "lets a spell take effect as if the player had cast it",
                       [this, &maps = sandbox.Get<MapServer>()](Arguments& arguments) {
                           Apply(maps.Current().As<Player>(), arguments.Number<std::uint32_t>());
                       });
}

const SpellVisual& SpellEffects::Find(std::uint32_t spellId) {
    if (const SpellVisual* spell = SpellVisual::GetSpellTemplate(spellId)) return *spell;
    throw Refusal("there is no spell {}", spellId);
}

void SpellEffects::Apply(Entity& caster, std::uint32_t spellId, int rank) {
    const SpellVisual& spell = Find(spellId);
    // Brings the rank into the spell's range: 0 becomes 1, and 5 becomes 3 where 3 is the highest.
    rank = std::min<int>(std::max(rank, 1), Spell::GetSpellTemplate(spellId)->MaxRank());
    for (std::size_t i = 0; i < spell.m_Effects.size(); ++i) {
        // Ranks replace one another and do not add up: at rank 2, the effects of rank 1 stay out.
        if (spell.m_Effects[i].m_Rank != rank) continue;
        // The targets are sought anew for each effect. One that died of the first is no longer
        // among them for the second, which may then meet the next nearest.
        for (const Ref<Entity>& target : Reach(caster, spell.m_Effects[i])) Touch(*target, caster, spell, i);
    }
}

// Around gives the living fighters within range, nearest first; those on the wrong side or outside
// the cone are then struck out. What is left is the answer for a zone, and the choice for a single
// target.
std::vector<Ref<Entity>> SpellEffects::Reach(Entity& caster, const SpellEffectVisual& effect) const {
    const bool isZone = effect.m_TargetSelection == TargetSelection::Zone;
    const bool isCone = isZone && effect.m_TargetAngle < kFullCircle;
    std::vector<Ref<Entity>> found = m_Combat.Around(caster, effect.TargetRangeMin());
    std::erase_if(found, [&](const Ref<Entity>& other) {
        // The caster is tested first, since it would otherwise pass for an ally and be met by
        // spells meant for allies alone.
        const eTargetType side = other == &caster                  ? eTargetType::Self
                                 : Combat::AreFoes(caster, *other) ? eTargetType::Enemy
                                                                   : eTargetType::Ally;
        return !HasAny(effect.m_TargetType, side) ||
               (isCone && !caster.IsInAngle(static_cast<float>(effect.m_TargetAngle), 0, other->Position()));
    });
    // Nothing found must leave here, because the next line takes the front.
    if (isZone || found.empty()) return found;
    // The caster's target counts only if it passed the same tests as the rest, so one out of range
    // gives way to the nearest that fits.
    return {std::ranges::count(found, caster.target) ? caster.target : found.front()};
}

void SpellEffects::Touch(Entity& target, Entity& caster, const SpellVisual& spell, std::size_t effectIndex) {
    const SpellEffectVisual& effect = spell.m_Effects[effectIndex];
    const EffectInfo& info = effect.m_EffectInfo;
    if (effect.m_AnimationTargetVisualEffect) {
        // The direction points from the caster to the target.
        target.RpcPlayAnimations(target.Position() - caster.Position(), spell.m_Id, effect.m_Id);
    }

    switch (effect.m_EffectType) {
        case eEffectType::DirectDamage: {
            const auto damage = info.As<EffectDirectDamage>();
            const int amount = damage.m_PhysicalDamage + damage.m_MagicalDamage;
            // One count for all players and spells together; the hits of monsters do not raise it.
            // With 6 physical and 4 magical damage, four hits do 10 and the fifth does 20, before
            // the auras that Hurt adds.
            if (!caster.IsMonster() && ++m_PlayersHits % kHitsPerCritical == 0) {
                return m_Combat.Hurt(target, amount * kCriticalFactor, &caster,
                                     eDamageType::Damage | eDamageType::Crit);
            }
            return m_Combat.Hurt(target, amount, &caster);
        }
        case eEffectType::DirectHeal: return m_Combat.Heal(target, info.As<EffectDirectHeal>().m_Heal, &caster);
        case eEffectType::RegenMana: return target.SetMana(target.m_Mana + info.As<RegenMana>().m_BaseAmount);
        // Passes the index, with which the effect can be found again in the spell.
        case eEffectType::ApplyAura: return m_Auras.Apply(target, spell, effectIndex, caster);
        // Other kinds of effect do no more than play their animation, if they have one.
        default: return;
    }
}

}  // namespace ebrin::sandbox
