/*
 * Copies an effect from its visual, and answers questions about targets and range from the visual
 * registered under the same id, not from the copy.
 */
#include "world/spells/SpellEffect.h"

namespace ebrin {

// The visual's one range becomes the minimum; the fields that only a server fills keep their
// defaults.
SpellEffect::SpellEffect(const SpellEffectVisual& visual)
    : m_AnimationTargetVisualEffect(visual.m_AnimationTargetVisualEffect),
      m_EffectArea(visual.m_EffectArea),
      m_VisualDatas(visual.m_VisualDatas),
      m_TargetSelection(visual.m_TargetSelection),
      m_Id(visual.m_Id),
      m_SpellId(visual.m_SpellId),
      m_Rank(visual.m_Rank),
      m_TargetRangeMin(visual.m_TargetRange),
      m_TargetType(visual.m_TargetType),
      m_TargetAngle(visual.m_TargetAngle),
      m_EffectInfo(visual.m_EffectInfo) {}

bool SpellEffect::HasTarget(eTargetType type) const {
    const SpellEffectVisual* visual = Visual();
    return visual && HasAny(visual->m_TargetType, type);
}

// The whole set must match: an effect for allies and enemies fails for Ally alone, though
// HasTarget accepts it.
bool SpellEffect::HasOnlyTarget(eTargetType type) const {
    const SpellEffectVisual* visual = Visual();
    return visual && visual->m_TargetType == type;
}

float SpellEffect::TargetRangeMin() const {
    const SpellEffectVisual* visual = Visual();
    return visual ? visual->TargetRangeMin() : 0;
}

}  // namespace ebrin
