/*
 * Carries spells from a player's request to their effect. Request begins a cast, or remembers the
 * spell if the caster is busy. Begin checks the conditions, pays the mana and writes the times
 * into the skill; Update then advances each cast until its effect is applied and its time is over.
 * The entity's m_CurrentSkill and the entry in m_Casts must agree, or the cast is dropped.
 */
#include "sandbox/combat/Casting.h"

#include "sandbox/combat/AuraKeeper.h"
#include "sandbox/combat/Combat.h"
#include "sandbox/combat/SpellEffects.h"
#include "sandbox/map/MapServer.h"
#include "world/navigation/NavMeshAgent2D.h"
#include "world/player/Player.h"
#include "world/spells/Skills.h"
#include "world/spells/SpellVisual.h"

namespace ebrin::sandbox {
namespace {

/// A client's idea of the time may be this far ahead.
constexpr double kClockTolerance = 0.15;
/// A blow lands in the middle of its swing; a spell with a cast bar, at its end.
constexpr double kPartBeforeTheBlow = 0.5;

// Asked at the beginning and again at each advance, so a stun, a silence or death also breaks a
// running cast.
bool IsAbleToCast(const Entity& caster) {
    return !caster.EventDied() && !AuraKeeper::Bears(caster, eAuraType::AuraStun) &&
           !AuraKeeper::Bears(caster, eAuraType::AuraSilence);
}

}  // namespace

REGISTER_TOPIC(Casting);

Casting::Casting(Sandbox& sandbox) : m_Effects(sandbox.Get<SpellEffects>()) {
    MapServer& maps = sandbox.Get<MapServer>();
    maps.On(&Player::CmdUseSkill, [this](Player& player, std::int32_t spellId, Vec2 direction) {
        if (player.m_Agent) player.m_Agent->m_Direction = player.m_Agent->m_DirectionOnStop = direction;
        Request(player, spellId);
    });

    sandbox.AddCommand("spell learn ID [SLOT]", "teaches the player a spell, and puts it on the bar",
                       [this, &maps](Arguments& arguments) {
                           Player& player = maps.Current().As<Player>();
                           const auto id = arguments.Number<std::uint16_t>();
                           const int slot = arguments.Number(-1);
                           Teach(player, id);
                           if (player.SkillBar().IsIndex(slot))
                               player.SkillBar().Set(slot, {SkillBarTypeReference::Skill, id});
                       });
}

void Casting::Teach(Entity& entity, std::uint32_t spellId, std::uint8_t rank) {
    const SpellVisual& spell = SpellEffects::Find(spellId);
    const Skill skill{.m_Id = spellId, .m_Rank = rank};
    if (entity.HasSpell(spellId)) {
        // Overwritten in place, so the spell is not listed twice and the indexes kept by running
        // casts still fit.
        entity.m_Skills.Set(entity.GetSpellIndex(spellId), skill);
    } else {
        entity.m_Skills.Add(skill);
    }
    // A passive spell takes effect on learning, since Begin turns it away.
    if (spell.m_Passive) m_Effects.Apply(entity, spellId, rank);
}

void Casting::Request(Entity& caster, std::uint32_t spellId) {
    const auto running = std::ranges::find(m_Casts, Ref<Entity>(&caster), &Cast::m_Caster);
    if (running == m_Casts.end()) {
        Begin(caster, spellId);
    } else {
        // One spell is remembered, and the latest wins: with A running, a request for B and then C
        // leads to C.
        running->m_NextSpell = spellId;
    }
}

bool Casting::Begin(Entity& caster, std::uint32_t spellId) {
    const int index = caster.GetSpellIndex(spellId);
    const SpellVisual* spell = SpellVisual::GetSpellTemplate(spellId);
    if (index < 0 || !spell || spell->m_Passive || caster.CurrentSkill() || !IsAbleToCast(caster)) return false;
    Skill skill = caster.m_Skills[index];
    // With 0.1 seconds of cooldown left the cast is allowed, with 0.2 it is not.
    if (skill.CooldownRemaining() > kClockTolerance || std::cmp_less(caster.m_Mana, spell->m_ManaCost)) return false;

    const double now = Network::Time();
    skill.m_CastTimeEnd = now + Skills::castTime(skill);
    // For a cast of 2 seconds begun at 10, the effect comes at 12 with a cast bar and at 11
    // without. The cooldown also counts from 10, not from the end of the cast.
    skill.m_ApplyTimeLaunch = now + Skills::castTime(skill) * (spell->m_ShowCastBar ? 1 : kPartBeforeTheBlow);
    skill.m_CooldownEnd = now + Skills::cooldown(skill);
    Aim(caster, *spell);
    // The skill above is a copy, so the new times count only once it is written back.
    caster.m_Skills.Set(index, skill);
    caster.SetMana(caster.m_Mana - spell->m_ManaCost);
    caster.m_CurrentSkill = index;
    caster.m_State = EntityState::Casting;
    m_Casts.push_back({&caster, index});
    for (const Reaction& reaction : m_Beginnings) reaction(caster, spellId);
    return true;
}

/// Turns the caster to the foe that the spell could reach, and makes that its target.
void Casting::Aim(Entity& caster, const SpellVisual& spell) const {
    // The first effect alone decides whether to aim. Without a foe in reach, the caster keeps its
    // direction and target, and the cast goes on.
    if (spell.m_Effects.empty() || spell.m_Effects[0].m_TargetType != eTargetType::Enemy) return;
    SpellEffectVisual single = spell.m_Effects[0];
    // Narrowed in a copy, so the turn is towards the nearest foe even if the spell itself strikes
    // several.
    single.m_TargetSelection = TargetSelection::Closest;
    const std::vector<Ref<Entity>> foes = m_Effects.Reach(caster, single);
    if (foes.empty()) return;

    if (caster.target != foes[0]) Combat::SetTarget(caster, foes[0].Get());
    if (!caster.m_Agent) return;
    caster.SetRotationToPoint(foes[0]->Position());
    caster.m_Agent->m_DirectionOnStop = caster.m_Agent->m_Direction;
    // The client is told of the turn, which was made here and not by its own input.
    if (auto* player = dynamic_cast<Player*>(&caster); player && player->ConnectionToClient()) {
        player->TargetForceDirection(caster.m_Agent->m_Direction);
    }
}

void Casting::Update() {
    // An effect may make somebody else begin a cast.
    for (Cast& cast : std::exchange(m_Casts, {})) {
        if (Advance(cast)) m_Casts.push_back(cast);
    }
}

// Returns whether the cast goes on, and so whether Update keeps it.
bool Casting::Advance(Cast& cast) {
    if (!cast.m_Caster || !cast.m_Caster->IsServer()) return false;
    Entity& caster = *cast.m_Caster;
    // Something else has ended or replaced this cast, so the caster's state is left as it is.
    if (caster.m_CurrentSkill != cast.m_SkillIndex || !caster.CurrentSkill()) return false;

    // A copy, as applying the effect may change the caster's skills.
    const Skill skill = *caster.CurrentSkill();
    if (IsAbleToCast(caster)) {
        // The exchange is reached only once the time has come, and gives false just once, so the
        // effect is applied a single time while the rest of the swing runs out.
        if (skill.ApplyRemaining() == 0 && !std::exchange(cast.m_IsApplied, true)) {
            m_Effects.Apply(caster, skill.m_Id, skill.m_Rank);
        }
        if (skill.IsCasting()) return true;
    }
    // Reached at the end of the cast or when it is broken; mana and cooldown stay spent. It must
    // be cleared before the remembered spell begins, because Begin refuses a caster with a current
    // skill.
    caster.m_CurrentSkill = Entity::kNoSkill;
    if (!caster.EventDied()) caster.m_State = EntityState::Idle;
    if (cast.m_NextSpell) Begin(caster, *cast.m_NextSpell);
    return false;
}

}  // namespace ebrin::sandbox
