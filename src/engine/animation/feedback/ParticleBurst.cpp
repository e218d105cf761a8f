/*
 * Emits particles once and draws them purely as a function of time: no particle is updated between
 * frames, as Draw works out its place, size and colour from its age. Each lives for 0.6 to 1 times
 * the style's lifetime, so none is left when the timer destroys the object after the whole of it.
 */
#include "engine/animation/feedback/ParticleBurst.h"

#include "engine/core/Random.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Register.h"

namespace ebrin {

REGISTER_COMPONENT(ParticleBurst);

void ParticleBurst::Emit(const ParticleStyle& style) {
    constexpr int kMaxParticles = 256;
    constexpr float kLeastShare = 0.6f;
    const auto vary = [](float value) { return value * Random::Float(kLeastShare, 1); };

    m_Style = style;
    m_StartTime = Time::Now();
    const int count = std::min(style.m_Count, kMaxParticles);
    // With 4 particles, a spread of 360 and a direction of 90, the first angle falls between -90
    // and 0 degrees.
    for (int i = 0; i < count; ++i) {
        // One particle to each slice of the fan, so that a few never clump.
        const float angle = glm::radians(style.m_Direction + style.m_Spread * ((i + Random::Float()) / count - 0.5f));
        m_Particles.push_back({Random::InsideUnitCircle() * style.m_Radius,
                               Vec2(std::cos(angle), std::sin(angle)) * vary(style.m_Distance), vary(style.m_Size),
                               vary(style.m_Lifetime)});
    }
    CallAfter(style.m_Lifetime, [this] { Object().Destroy(); });
}

Rect ParticleBurst::LocalBounds() const {
    // Adds up the furthest that each part can reach, whatever the direction; the default style
    // gives 1.15.
    const float reach = m_Style.m_Radius + std::abs(m_Style.m_Distance) + std::abs(m_Style.m_Fall) + m_Style.m_Size;
    return {Vec2(-reach), Vec2(reach)};
}

void ParticleBurst::Draw(DrawList& list, const Affine& placement) {
    for (const Particle& particle : m_Particles) {
        const float age = static_cast<float>(Time::Now() - m_StartTime) / particle.m_Lifetime;
        // Written this way round, it also skips the NaN that 0 / 0 gives for a lifetime of 0.
        if (!(age < 1)) continue;
        // At age 0.5 a particle has flown 0.75 of its way but sunk only a quarter of its fall.
        const Vec2 flown = particle.m_Travel * (age * (2 - age)) - Vec2(0, m_Style.m_Fall * age * age);
        const Rect shape = Rect::FromCenter(particle.m_Start + flown, Vec2(particle.m_Size * (1 - age * age * age)));
        const Brush brush{Lerp(m_Style.m_Color, m_Style.m_EndColor.value_or(m_Style.m_Color), age), placement};
        if (m_Style.m_Sprite) {
            list.AddSprite(*m_Style.m_Sprite, shape, brush);
        } else {
            list.AddRect(shape, brush);
        }
    }
}

}  // namespace ebrin
