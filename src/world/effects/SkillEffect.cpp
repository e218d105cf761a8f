/*
 * Resolves target and caster from their synchronised references at each call, and declares these
 * with the aimed position. m_SkillId is not among them, so it is not sent from here.
 */
#include "world/effects/SkillEffect.h"

#include "engine/net/sync/SyncLayout.h"
#include "engine/scene/Register.h"
#include "world/entity/Entity.h"

namespace ebrin {

REGISTER_COMPONENT(SkillEffect);

Ref<Entity> SkillEffect::target() const {
    return _target.Get<Entity>();
}

Ref<Entity> SkillEffect::caster() const {
    return _caster.Get<Entity>();
}

void SkillEffect::DeclareState(SyncLayout& layout) {
    layout.Values(_target, _positionTarget, _caster);
}

}  // namespace ebrin
