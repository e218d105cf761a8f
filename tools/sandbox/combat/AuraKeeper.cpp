/*
 * Keeps a list of running auras beside the aura lists of the entities that bear them. Apply adds
 * to both, and RemoveIf takes from both. Update holds rooted and stunned bearers in place, deals
 * the ticks that are due through Combat and then removes what is over.
 */
#include "sandbox/combat/AuraKeeper.h"

#include "engine/net/Network.h"
#include "sandbox/combat/Combat.h"
#include "world/entity/Entity.h"
#include "world/navigation/NavMeshAgent2D.h"
#include "world/spells/SpellVisual.h"

namespace ebrin::sandbox {
namespace {

float TickIntervalOf(const Aura& aura) {
    return aura.m_AuraInfo.As<AuraOverTime>().TickInterval();
}

}  // namespace

REGISTER_TOPIC(AuraKeeper);

AuraKeeper::AuraKeeper(Sandbox& sandbox) : m_Combat(sandbox.Get<Combat>()) {}

void AuraKeeper::Apply(Entity& bearer, const SpellVisual& spell, std::size_t effectIndex, Entity& caster) {
    const SpellEffectVisual& effect = spell.m_Effects[effectIndex];
    const auto recipe = effect.m_EffectInfo.As<EffectAddAura>();
    const auto now = static_cast<float>(Network::Time());
    Aura aura{.m_SpellId = static_cast<std::uint16_t>(spell.m_Id),
              .m_EffectIndex = static_cast<std::uint8_t>(effectIndex),
              .m_AuraType = static_cast<std::uint8_t>(recipe.m_AuraType),
              .m_AuraInfo = recipe.m_AuraInfo,
              .m_DurationBegin = now,
              .m_DurationEnd = now + recipe.Duration(),
              .m_CasterNetID = caster.NetId(),
              .m_Passive = recipe.m_Duration == 0,
              .m_Rank = effect.m_Rank};
    if (IsPeriodicAura(effect.m_EffectInfo)) aura.m_NextTick = now + TickIntervalOf(aura);

    // The old aura goes before the new one is added. The caster is not compared, so the same spell
    // from somebody else replaces it as well.
    RemoveIf([&](const Running& old) {
        return old.m_Bearer == &bearer && old.m_Aura.m_SpellId == aura.m_SpellId && old.m_Aura.Type() == aura.Type();
    });
    bearer.m_AuraList.Add(aura);
    // The next tick is counted in this entry, apart from the aura's own field, which must stay as
    // the bearer's list has it.
    m_Running.push_back({&bearer, &caster, aura, aura.m_NextTick});
}

bool AuraKeeper::Bears(const Entity& bearer, eAuraType type) {
    return bearer.m_AuraList.FindIndex([&](const Aura& aura) { return aura.Type() == type; }) >= 0;
}

void AuraKeeper::Update() {
    const auto now = static_cast<float>(Network::Time());
    std::vector<Running> due;
    for (Running& running : m_Running) {
        if (!running.m_Bearer) continue;
        const eAuraType type = running.m_Aura.Type();
        const bool holds = type == eAuraType::AuraRoot || type == eAuraType::AuraStun;
        // Done at each update, so that a path set in the meantime is dropped too.
        if (holds && running.m_Bearer->m_Agent) running.m_Bearer->m_Agent->ResetPath();

        // Zero stands for an aura that does not tick.
        if (running.m_NextTick == 0 || now < running.m_NextTick) continue;
        // Advances from the planned time, not from now, so late updates cause no drift. With ticks
        // every 2 seconds from 12, an update at 15 deals one and plans 14, which the next update
        // deals.
        running.m_NextTick += TickIntervalOf(running.m_Aura);
        // Copied, since harm or healing may lead to a change of m_Running while the ticks are
        // dealt.
        due.push_back(running);
    }
    for (const Running& running : due) Tick(running);

    // After the ticks, so one that falls on the very end still counts: 6 seconds from 10 with an
    // interval of 2 tick at 12, 14 and 16. Passive auras begin and end at the same time, so they
    // are exempt from the duration, and they also outlast death.
    RemoveIf([](const Running& running) {
        return !running.m_Bearer || (!running.m_Aura.m_Passive &&
                                     (running.m_Aura.DurationRemaining() == 0 || running.m_Bearer->EventDied()));
    });
}

void AuraKeeper::Tick(const Running& running) {
    const int amount = running.m_Aura.m_AuraInfo.As<AuraOverTime>().m_Amount;
    if (running.m_Aura.Type() == eAuraType::AuraHoT) {
        m_Combat.Heal(*running.m_Bearer, amount, running.m_Caster.Get());
    } else {
        m_Combat.Hurt(*running.m_Bearer, amount, running.m_Caster.Get());
    }
}

void AuraKeeper::RemoveIf(const std::function<bool(const Running&)>& isOver) {
    std::erase_if(m_Running, [&](const Running& running) {
        if (!isOver(running)) return false;
        // If the bearer is gone, there is no list left to clear, and only the entry here is
        // dropped.
        if (running.m_Bearer) running.m_Bearer->m_AuraList.Remove(running.m_Aura);
        return true;
    });
}

}  // namespace ebrin::sandbox
