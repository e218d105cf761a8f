/*
 * Runs one animation layer's state machine on a scene object. Advance moves a time that is
 * measured in lengths of the state, sends the events that fall within the step, takes a transition
 * if a rule allows one, and ends in Pose, which turns the time into a sprite frame and track
 * values. Parameter values are read through a reference to a vector held elsewhere, so each step
 * sees them as they stand. Stop sets the state to null, which is why the code checks it again
 * after anything that may have led there.
 */
#include "engine/animation/LayerPlayer.h"

#include <algorithm>

#include "engine/core/Enum.h"
#include "engine/scene/Component.h"

namespace ebrin {

// FindAnimated throws rather than give null, so m_Target can be dereferenced here for m_Picture,
// which is declared after it.
LayerPlayer::LayerPlayer(AssetRef<const AnimatorController> controller, const AnimatorLayer& layer, SceneObject& object,
                         const std::vector<double>& values)
    : m_Controller(std::move(controller)),
      m_Layer(layer),
      m_Object(object),
      m_Values(values),
      m_Target(FindAnimated(object, layer.m_Target)),
      m_Picture(*m_Target) {
    if (!layer.m_States.empty()) Enter(0);
}

const AnimatorState::Clip* LayerPlayer::Clip() const {
    return m_State ? &m_State->m_Clips[ToUnderlying(m_Facing)] : nullptr;
}

void LayerPlayer::Advance(float seconds, std::vector<int>& usedTriggers) {
    if (!m_State) return;
    // A fresh state counts from -1, so that an event at time 0 passes the "later than" test in
    // SendEvents.
    const double before = std::exchange(m_IsFresh, false) ? -1 : m_Time;
    const double speed = m_State->m_SpeedParameter < 0 ? 1 : std::max(m_Values[m_State->m_SpeedParameter], 0.0);
    // In a state 0.5 s long, 0.1 s at speed 2 adds 0.4.
    m_Time += seconds * speed / m_State->m_Length;
    SendEvents(before);
    if (!m_State) return;
    if (m_State->m_DestroyOnEnd && m_Time >= 1) m_Object.Destroy();

    if (const AnimatorTransition* transition = ChooseTransition()) {
        // The values are read-only here, so the triggers used are only listed for the caller. A
        // condition with a negative index has no parameter to look up.
        for (const auto& condition : transition->m_Conditions) {
            const int index = condition.m_Parameter;
            if (index >= 0 && m_Controller->Parameters()[index].m_Type == AnimatorParameterType::Trigger) {
                usedTriggers.push_back(index);
            }
        }
        Enter(transition->m_To);
    }
    Pose();
}

void LayerPlayer::SendEvents(double after) {
    const AnimatorState& state = *m_State;
    for (const AnimationEvent& event : state.m_Events) {
        // However many rounds a long frame has passed, an event is sent once.
        const double round = state.m_Loop ? std::max(std::floor(m_Time - event.m_Time), 0.0) : 0;
        // For an event at 0.25 in a loop, a step from 1.9 to 2.3 gives round 2 and due 2.25, which
        // is sent. A step to 2.1 gives 1.25, which lies before the step.
        const double due = round + event.m_Time;
        // `state` refers into the layer and outlives a Stop, but the events after it must not be
        // sent.
        if (m_State && due > after && due <= m_Time) event.Send(m_Object);
    }
}

const AnimatorTransition* LayerPlayer::ChooseTransition() const {
    const int current = static_cast<int>(m_State - m_Layer.m_States.data());
    const auto holds = [this](const AnimatorTransition::Condition& condition) {
        // A negative parameter asks whether the state has played through once.
        return condition.Holds(condition.m_Parameter < 0 ? m_Time >= 1 : m_Values[condition.m_Parameter]);
    };
    for (const AnimatorTransition& rule : m_Layer.m_Rules) {
        if (!rule.m_From.empty() && std::ranges::find(rule.m_From, current) == rule.m_From.end()) continue;
        if (!std::ranges::all_of(rule.m_Conditions, holds)) continue;
        // The first rule that holds ends the search, even if it leads to the current state and
        // does not restart it; later rules are then not tried.
        return rule.m_To != current || rule.m_Restarts ? &rule : nullptr;
    }
    return nullptr;
}

void LayerPlayer::Enter(int state) {
    m_State = &m_Layer.m_States[state];
    m_Time = m_State->m_Start;
    m_IsFresh = true;
    RestoreTracks();
    if (!m_State) return;
    for (const AnimationTrack& track : m_State->m_Tracks) m_Tracks.emplace_back(track, m_Object);
}

void LayerPlayer::Stop() {
    m_State = nullptr;
    m_Picture.SetMirrored(false);
    RestoreTracks();
}

void LayerPlayer::RestoreTracks() {
    // The list is emptied before the first Restore, so a nested call finds nothing to restore
    // twice.
    for (TrackPlayer& track : std::exchange(m_Tracks, {})) track.Restore();
}

void LayerPlayer::Face() {
    const Vec2 facing(m_Values[m_Layer.m_FacingParameters[0]], m_Values[m_Layer.m_FacingParameters[1]]);
    // Without a direction the last facing stays.
    if (facing == Vec2()) return;

    if (!m_Layer.m_Turns) {
        // On a diagonal the side is shown, and rounding must not make it flicker.
        constexpr float kSideBias = 1.05f;
        if (std::abs(facing.x) * kSideBias >= std::abs(facing.y)) {
            m_Facing = facing.x < 0 ? ClipFacing::Left : ClipFacing::Right;
        } else {
            m_Facing = facing.y < 0 ? ClipFacing::Down : ClipFacing::Up;
        }
    } else if (m_Target) {
        // Only the angle about z changes: a facing of (0, 1) gives 90 degrees.
        m_Target->SetLocalRotation({Vec2(m_Target->LocalRotation()), glm::degrees(std::atan2(facing.y, facing.x))});
    }
}

void LayerPlayer::Pose() {
    if (!m_State) return;
    if (!m_Layer.m_FacingParameters.empty()) Face();

    const float time = static_cast<float>(m_State->m_Loop ? m_Time - std::floor(m_Time) : std::min(m_Time, 1.0));
    const AnimatorState::Clip& clip = *Clip();
    if (const std::size_t frames = clip.m_Frames.size()) {
        // With 4 frames, time 0.6 shows frame 2. Time 1, where a state that does not loop is held,
        // would give 4 and is cut to 3.
        m_Picture.SetSprite(clip.m_Frames[std::min(TruncateToInt<std::size_t>(time * frames), frames - 1)]);
        m_Picture.SetMirrored(clip.m_IsMirrored);
    }
    for (std::size_t i = 0; i < m_Tracks.size(); ++i) m_Tracks[i].Apply(time);
}

}  // namespace ebrin
