#pragma once

#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/Picture.h"

namespace ebrin {

/// One layer of an Animator at work.
class LayerPlayer {
public:
    LayerPlayer(AssetRef<const AnimatorController> controller, const AnimatorLayer& layer, SceneObject& object,
                const std::vector<double>& values);

    /// Null for a layer without states.
    const AnimatorState::Clip* Clip() const;
    double Time() const { return m_Time; }

    /// Lets time pass, sends the events in it, takes one transition at most, and poses.
    void Advance(float seconds, std::vector<int>& usedTriggers);
    void Pose();

    /// Puts everything back to rest, for good. An event may call it in the middle of Advance.
    void Stop();

private:
    void Enter(int state);
    void RestoreTracks();
    void SendEvents(double after);
    const AnimatorTransition* ChooseTransition() const;
    void Face();

    AssetRef<const AnimatorController> m_Controller;
    const AnimatorLayer& m_Layer;
    SceneObject& m_Object;
    const std::vector<double>& m_Values;
    Ref<SceneObject> m_Target;
    Picture m_Picture;

    /// Null once stopped.
    const AnimatorState* m_State = nullptr;
    /// The state has not had a step yet.
    bool m_IsFresh = true;
    double m_Time = 0;
    ClipFacing m_Facing = ClipFacing::Down;
    std::vector<TrackPlayer> m_Tracks;
};

}  // namespace ebrin
