/*
 * Starts a repeating call on everything but a server, the first at once and the next after m_Speed
 * seconds, so 0.2 makes five arrows a second.
 */
#include "world/effects/RainOfArrawsVisual.h"

#include "engine/core/Random.h"
#include "engine/scene/Register.h"
#include "foundation/runtime/Role.h"

namespace ebrin {

REGISTER_COMPONENT(RainOfArrawsVisual);

void RainOfArrawsVisual::OnStart() {
    if (!Utils::IsServer()) CallEvery(0, m_Speed, [this] { SpawnArraw(); });
}

void RainOfArrawsVisual::SpawnArraw() {
    // The random point lies within a circle of radius one, so scaling by 5 puts arrows up to 5
    // units away.
    const Vec3 point = Object().Position() + Vec3(Random::InsideUnitCircle() * m_Radius, 0);
    Instantiate(m_ArrawAnimation, Pose{point, {}}, &Object());
}

}  // namespace ebrin
