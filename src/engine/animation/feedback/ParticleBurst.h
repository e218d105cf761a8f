#pragma once

#include <optional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/world/Renderer.h"

namespace ebrin {

class Sprite;

/// Lengths are world units. Each particle varies a little from these values.
struct ParticleStyle {
    /// Plain squares without one.
    AssetRef<Sprite> m_Sprite;
    int m_Count = 12;
    float m_Lifetime = 0.5f;
    float m_Size = 0.15f;
    /// Of the disc in which they appear.
    float m_Radius = 0;
    /// How far they fly, slowing down.
    float m_Distance = 1;
    /// The middle and the width of the fan, in degrees.
    float m_Direction = 90;
    float m_Spread = 360;
    /// How far they have sunk by the end; below 0 they rise.
    float m_Fall = 0;
    Color m_Color;
    /// At the end of their life, by when they have also shrunk away. By default the same.
    std::optional<Color> m_EndColor;
    FIELDS(ParticleStyle, m_Sprite, m_Count, m_Lifetime, m_Size, m_Radius, m_Distance, m_Direction, m_Spread, m_Fall,
           m_Color, m_EndColor)
};

/// Particles that fly from its object once. It destroys the object when the last is gone.
class ParticleBurst : public Renderer {
public:
    COMPONENT(ParticleBurst, Renderer)

    ParticleBurst() : Renderer(SortingLayer::Effects) {}

    void Emit(const ParticleStyle& style);

    Rect LocalBounds() const override;
    void Draw(DrawList& list, const Affine& placement) override;

private:
    struct Particle {
        Vec2 m_Start;
        Vec2 m_Travel;
        float m_Size = 0;
        float m_Lifetime = 0;
    };

    ParticleStyle m_Style;
    std::vector<Particle> m_Particles;
    double m_StartTime = 0;
};

}  // namespace ebrin
