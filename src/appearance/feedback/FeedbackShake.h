#pragma once

#include "engine/animation/feedback/FeedbackPlayer.h"

namespace ebrin {

class PixelPerfectCamera;

/// Rattles the picture and dies away. The camera itself stays put, so it goes on following.
class FeedbackShake : public FeedbackStep {
public:
    COMPONENT(FeedbackShake, FeedbackStep, m_Strength, m_Length)

    void Play(Vec3 position, float intensity) override;

private:
    Routine Rattle(Ref<PixelPerfectCamera> camera) const;

    /// In world units.
    float m_Strength = 0.08f;
    float m_Length = 0.2f;
};

}  // namespace ebrin
