/*
 * Turns a Play call into a sound, a spawned object, a rising number, particles or a track run on
 * an object. The steps that create objects keep no hold on them: a timer, a routine or the
 * object's own component removes them. FeedbackTrack instead keeps a player between frames, which
 * OnLateUpdate drives until the length has passed.
 */
#include "engine/animation/feedback/FeedbackSteps.h"

#include <fmt/core.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/render/text/Font.h"
#include "engine/render/world/WorldText.h"
#include "engine/scene/Register.h"

namespace ebrin {
namespace {

Routine FloatAway(Ref<WorldText> text, Vec2 travel, float lifetime) {
    constexpr float kPopScale = 1.5f;
    constexpr float kPopEnds = 0.15f;
    constexpr float kFadeBegins = 0.65f;

    SceneObject& object = text->Object();
    const Vec2 start = object.Position2D();
    const Color color = text->GetColor();
    // Age runs from 0 to 1 as a share of the lifetime, which must be above 0.
    for (float age = 0; age < 1; age += Time::Delta() / lifetime) {
        const float left = 1 - age;
        // Fast at first, then slowing: at age 0.5 it has covered 0.875 of the way.
        object.SetPosition(start + travel * (1 - left * left * left));
        object.SetLocalScale(Vec3(Lerp(kPopScale, 1.0f, age / kPopEnds)));
        // The full alpha holds until age 0.65; at 0.825 half of it is left.
        text->SetColor(color.WithAlpha(color.a * Clamp01(left / (1 - kFadeBegins))));
        co_await NextFrame{};
    }
    object.Destroy();
}

}  // namespace

REGISTER_COMPONENT(FeedbackSound);
REGISTER_COMPONENT(FeedbackSpawn);
REGISTER_COMPONENT(FeedbackText);
REGISTER_COMPONENT(FeedbackBurst);
REGISTER_COMPONENT(FeedbackTrack);

void FeedbackSound::Play(Vec3, float) {
    if (!m_Source) m_Source = Object().AddComponent<AudioSource>();
    m_Source->PlayOneShot(m_Clip, m_Volume);
}

void FeedbackSpawn::Play(Vec3 position, float) {
    const Ref<SceneObject> copy = Instantiate(m_Template, Pose{position});
    if (!copy) return;
    // The template may itself be inactive, and the copy must show all the same.
    copy->SetActive(true);
    // The timer is set on a component of the copy, not on this step.
    if (m_Lifetime > 0) copy->AddComponent<Component>()->CallAfter(m_Lifetime, [copy] { ebrin::Destroy(copy); });
}

void FeedbackText::Play(Vec3 position, float intensity) {
    const Ref<WorldText> text = SceneObject::Create("FloatingText")->AddComponent<WorldText>();
    text->Object().SetPosition(position);
    text->SetText(fmt::format("{}{}{}", m_Prefix, RoundToInt(intensity), m_Suffix));
    text->SetFont(m_Font);
    text->SetFontSize(m_FontSize);
    text->SetColor(m_Color);
    text->SetSortingLayer(SortingLayer::Popups);
    const Vec2 travel(m_Scatter * Random::Float(-1, 1), m_Rise);
    // The lower limit keeps FloatAway from dividing by zero.
    text->StartRoutine(FloatAway(text, travel, std::max(m_Lifetime, Time::kFixedStep)));
}

void FeedbackBurst::Play(Vec3 position, float) {
    const Ref<SceneObject> object = SceneObject::Create("Particles");
    object->SetPosition(position);
    object->AddComponent<ParticleBurst>()->Emit(m_Particles);
}

void FeedbackTrack::Play(Vec3, float) {
    // Puts the property back before a new player is made, so that a replay does not begin from a
    // half-played value.
    Finish();
    // A target that was set and has since been destroyed plays nothing, whereas one that was never
    // set means the step's own object.
    if (m_Target.WasDestroyed() || m_Track.m_Keys.empty() || !IsActiveAndEnabled()) return;
    m_Player.emplace(m_Track, m_Target ? *m_Target : Object());
    m_StartTime = Time::Now();
}

void FeedbackTrack::OnLateUpdate() {
    if (!m_Player) return;
    const double age = Time::Now() - m_StartTime;
    // A length of 0 goes straight to Finish, so the division is never by zero.
    if (age < m_Length) {
        m_Player->Apply(static_cast<float>(age / m_Length));
    } else {
        Finish();
    }
}

void FeedbackTrack::Finish() {
    if (auto player = std::exchange(m_Player, std::nullopt)) player->Restore();
}

}  // namespace ebrin
