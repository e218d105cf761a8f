/*
 * Shakes the first camera found with random jolts that die down over m_Length.
 */
#include "appearance/feedback/FeedbackShake.h"

#include "engine/core/Random.h"
#include "engine/render/world/PixelPerfectCamera.h"
#include "engine/scene/Find.h"
#include "engine/scene/Register.h"

namespace ebrin {

REGISTER_COMPONENT(FeedbackShake);

void FeedbackShake::Play(Vec3, float) {
    if (const auto camera = FindFirst<PixelPerfectCamera>()) StartRoutine(Rattle(camera));
}

Routine FeedbackShake::Rattle(Ref<PixelPerfectCamera> camera) const {
    // Halfway through, a jolt reaches at most half of m_Strength. The camera is tested again after
    // each wait, as it may have gone.
    for (float left = m_Length; left > 0 && camera; left -= Time::Delta()) {
        camera->SetJolt(Random::InsideUnitCircle() * m_Strength * left / m_Length);
        co_await NextFrame{};
    }
    if (camera) camera->SetJolt({});
}

}  // namespace ebrin
