/*
 * Keeps two tables of an entity's auras, by type and by spell id, in step with changes to the
 * synchronised list, along with the visuals and the tint that auras give the sprite.
 * OnAuraListChanged passes an addition or removal to OnAuraAdded or OnAuraRemoved, which update
 * the tables first and the visuals second. The look-ups read the tables, while the two totals walk
 * m_AuraList itself. A visual with a colour filter repaints the sprite when it comes or goes.
 */
#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/render/world/SpriteRenderer.h"
#include "world/entity/Entity.h"
#include "world/spells/AuraVisual.h"
#include "world/spells/SpellVisual.h"

namespace ebrin {
namespace {

template <class Key>
using AuraTable = std::map<Key, std::vector<Aura>>;

template <class Key>
std::vector<Aura> AurasUnder(const AuraTable<Key>& table, Key key) {
    const auto row = table.find(key);
    return row == table.end() ? std::vector<Aura>() : row->second;
}

// Takes out a single equal entry, so of two equal auras one stays filed.
template <class Key>
void Unfile(AuraTable<Key>& table, Key key, const Aura& aura) {
    const auto row = table.find(key);
    if (row == table.end()) return;
    std::vector<Aura>& auras = row->second;
    if (const auto found = std::find(auras.begin(), auras.end(), aura); found != auras.end()) auras.erase(found);
    // HasAuraType takes the mere presence of a row as proof of an aura, so an emptied row has to
    // go.
    if (auras.empty()) table.erase(row);
}

/// Null unless the aura's effect is known and has something to show.
const SpellEffectVisual* VisibleEffectOf(const Aura& aura) {
    const SpellVisual* spell = SpellVisual::GetSpellTemplate(aura.m_SpellId);
    if (!spell || aura.m_EffectIndex >= spell->m_Effects.size()) return nullptr;
    const SpellEffectVisual& effect = spell->m_Effects[aura.m_EffectIndex];
    return effect.m_VisualGameObjects.empty() ? nullptr : &effect;
}

int AmountOf(const Aura& aura) {
    return aura.m_AuraInfo.As<AuraModifier>().BaseAmount;
}

}  // namespace

bool Entity::HasAura(std::uint32_t spellId, const Ref<Entity>& caster) const {
    const auto row = m_AuraIDs.find(spellId);
    if (row == m_AuraIDs.end()) return false;
    return !caster || std::any_of(row->second.begin(), row->second.end(),
                                  [&](const Aura& aura) { return aura.m_CasterNetID == caster->NetId(); });
}

std::vector<Aura> Entity::GetAuraType(eAuraType type) const {
    return AurasUnder(m_AuraTypes, type);
}

std::vector<Aura> Entity::GetAuraWithSpellId(std::uint32_t spellId) const {
    return AurasUnder(m_AuraIDs, spellId);
}

// Percentages compound: amounts of 20 and -50 give 1.2 * 0.5 = 0.6, and no matching aura gives 1.
float Entity::GetTotalAuraMultiplier(eAuraType type) const {
    float multiplier = 1;
    for (const Aura& aura : m_AuraList) {
        if (aura.Type() == type) multiplier *= 1 + static_cast<float>(AmountOf(aura)) / 100;
    }
    return multiplier;
}

int Entity::GetTotalAuraModifier(eAuraType type) const {
    // A double, because a sum of int amounts could leave the range of int along the way.
    double sum = 0;
    for (const Aura& aura : m_AuraList) {
        if (aura.Type() == type) sum += AmountOf(aura);
    }
    return TruncateToInt(sum);
}

void Entity::OnAuraListChanged(SyncListOperation operation, int /*index*/, const Aura& aura) {
    if (operation == SyncListOperation::Add) OnAuraAdded(aura);
    if (operation == SyncListOperation::Remove) OnAuraRemoved(aura);
}

void Entity::AddAuraToLists(const Aura& aura) {
    m_AuraTypes[aura.Type()].push_back(aura);
    m_AuraIDs[aura.m_SpellId].push_back(aura);
}

void Entity::RemoveAuraFromLists(const Aura& aura) {
    Unfile(m_AuraTypes, aura.Type(), aura);
    // Naming the key type switches off its deduction, so the spell id may convert to it.
    Unfile<std::uint32_t>(m_AuraIDs, aura.m_SpellId, aura);
}

void Entity::UpdateColorFilterFromAura() {
    // Without an animator nothing is tinted, even where SpriteEntity would fall back to the
    // entity's own renderer.
    const Ref<SpriteRenderer> sprite = animator ? SpriteEntity() : nullptr;
    if (sprite) sprite->SetColor(AuraColorFilter().value_or(Color::White()));
}

void Entity::OnAuraAdded(const Aura& aura) {
    // Comes before the early returns, so that an aura with nothing to show can still be looked up.
    AddAuraToLists(aura);
    const SpellEffectVisual* effect = VisibleEffectOf(aura);
    if (!effect) return;

    SceneObject& anchor = m_AnchorSpellHitVisual ? *m_AnchorSpellHitVisual : Object();
    const Pose pose{anchor.Position(), Object().Rotation()};
    const Ref<SceneObject> copy = Instantiate(effect->m_VisualGameObjects.front(), pose, &anchor);
    const Ref<AuraVisual> visual = copy->GetComponentInChildren<AuraVisual>();
    // Nothing else would ever take it away.
    if (!visual) return copy->Destroy();

    // OnAuraRemoved finds the visual again by this id.
    visual->m_EffectID = effect->m_Id;
    m_AuraListVisual.push_back(visual);
    if (!visual->m_ColorFilter.empty()) UpdateColorFilterFromAura();
}

void Entity::OnAuraRemoved(const Aura& aura) {
    RemoveAuraFromLists(aura);
    const SpellEffectVisual* effect = VisibleEffectOf(aura);
    if (!effect) return;

    // The search below dereferences each entry, so the null ones must go first.
    std::erase(m_AuraListVisual, nullptr);
    // When two auras share an effect, the earliest visual of the two is taken.
    const auto found =
        std::ranges::find(m_AuraListVisual, effect->m_Id, [](auto& visual) { return visual->m_EffectID; });
    if (found == m_AuraListVisual.end()) return;

    AuraVisual& visual = **found;
    // Must leave the list before the repaint, or AuraColorFilter would still count its colour.
    m_AuraListVisual.erase(found);
    visual.Destroy();
    if (!visual.m_ColorFilter.empty()) UpdateColorFilterFromAura();
}

std::optional<Color> Entity::AuraColorFilter() const {
    std::optional<Color> filter;
    for (const Ref<AuraVisual>& visual : m_AuraListVisual) {
        // Later visuals overwrite earlier ones: with red, no filter and blue the result is blue,
        // and once blue is removed it is red again.
        if (visual && !visual->m_ColorFilter.empty()) filter = visual->m_ColorFilter.front();
    }
    return filter;
}

}  // namespace ebrin
