#pragma once

#include <optional>
#include <string>

#include "engine/animation/AnimationTrack.h"
#include "engine/animation/feedback/FeedbackPlayer.h"
#include "engine/animation/feedback/ParticleBurst.h"

namespace ebrin {

class AudioClip;
class AudioSource;
class Font;

class FeedbackSound : public FeedbackStep {
public:
    COMPONENT(FeedbackSound, FeedbackStep, m_Clip, m_Volume)

    void Play(Vec3 position, float intensity) override;

private:
    AssetRef<AudioClip> m_Clip;
    float m_Volume = 1;
    Ref<AudioSource> m_Source;
};

/// Leaves a copy of a template there.
class FeedbackSpawn : public FeedbackStep {
public:
    COMPONENT(FeedbackSpawn, FeedbackStep, m_Template, m_Lifetime)

    void Play(Vec3 position, float intensity) override;

private:
    Ref<SceneObject> m_Template;
    /// Seconds; 0 for a copy that removes itself.
    float m_Lifetime = 0;
};

/// Shows the intensity as a whole number that pops up, rises and fades.
class FeedbackText : public FeedbackStep {
public:
    COMPONENT(FeedbackText, FeedbackStep, m_Prefix, m_Suffix, m_Font, m_FontSize, m_Color, m_Rise, m_Scatter,
              m_Lifetime)

    void Play(Vec3 position, float intensity) override;

private:
    std::string m_Prefix;
    std::string m_Suffix;
    AssetRef<Font> m_Font;
    float m_FontSize = 0.5f;
    Color m_Color;
    float m_Rise = 1;
    /// How far it may drift to either side, which keeps quick numbers apart.
    float m_Scatter = 0.5f;
    float m_Lifetime = 0.9f;
};

class FeedbackBurst : public FeedbackStep {
public:
    COMPONENT(FeedbackBurst, FeedbackStep, m_Particles)

    void Play(Vec3 position, float intensity) override;

private:
    ParticleStyle m_Particles;
};

/// Plays a track once and puts the property back: a scale punch, a flash, a shake. Another play starts it over.
class FeedbackTrack : public FeedbackStep {
public:
    COMPONENT(FeedbackTrack, FeedbackStep, m_Target, m_Track, m_Length)

    void Play(Vec3 position, float intensity) override;

    void OnLateUpdate() override;
    void OnDisable() override { Finish(); }

private:
    void Finish();

    /// Its own object by default.
    OptionalRef<SceneObject> m_Target;
    AnimationTrack m_Track;
    float m_Length = 0.2f;

    std::optional<TrackPlayer> m_Player;
    double m_StartTime = 0;
};

}  // namespace ebrin
