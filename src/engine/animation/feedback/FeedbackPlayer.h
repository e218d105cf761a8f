#pragma once

#include "engine/scene/Component.h"

namespace ebrin {

/// One thing that a FeedbackPlayer does.
class FeedbackStep : public Component {
public:
    COMPONENT(FeedbackStep, Component, m_Delay, m_Offset)

    /// Seconds.
    float m_Delay = 0;
    /// From where the player plays.
    Vec2 m_Offset;

    virtual void Play(Vec3 position, float intensity) = 0;
};

/// A short effect, made of the enabled FeedbackSteps on its object. Plays may overlap.
class FeedbackPlayer : public Component {
public:
    COMPONENT(FeedbackPlayer, Component)
    HANDLERS(Play)

    /// At its own object, with an intensity of 1.
    void Play() { PlayAt(Object().Position()); }
    void PlayAt(Vec3 position, float intensity = 1);
};

}  // namespace ebrin
