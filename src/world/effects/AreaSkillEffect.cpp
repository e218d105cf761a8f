/*
 * Resolves the caster of an area spell and declares what is synchronised: the place and the
 * caster. AreaProjectileSkillEffect does not extend that, so its speed and damage are not sent
 * from here.
 */
#include "world/effects/AreaSkillEffect.h"

#include "engine/animation/Animator.h"
#include "engine/net/sync/SyncLayout.h"
#include "engine/scene/Register.h"
#include "world/effects/OneTimeTargetSkillEffectAnimation.h"
#include "world/entity/Entity.h"

namespace ebrin {

REGISTER_COMPONENT(AreaSkillEffect);
REGISTER_COMPONENT(AreaProjectileSkillEffect);

Ref<Entity> AreaSkillEffect::caster() const {
    return _caster.Get<Entity>();
}

void AreaSkillEffect::DeclareState(SyncLayout& layout) {
    layout.Values(_targetPosition, _caster);
}

}  // namespace ebrin
