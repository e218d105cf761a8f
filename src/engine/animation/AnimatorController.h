#pragma once

#include <any>
#include <array>
#include <string>
#include <vector>

#include "engine/animation/AnimationTrack.h"
#include "engine/core/Asset.h"
#include "engine/core/Fields.h"

namespace ebrin {

class Sprite;
struct ComponentType;
struct Handler;

enum class AnimatorParameterType { Bool, Float, Integer, Trigger };

/// Written "NAME" or "NAME=default".
struct AnimatorParameter {
    std::string m_Name;
    AnimatorParameterType m_Type = AnimatorParameterType::Bool;
    double m_Default = 0;
};

/// A call at a share of a clip's length: "1 Toast.Hide", "0.5 AudioManager.TriggerSound(sounds/footsteps)". It goes to
/// the nearest such component on or above the animator's object, or else under it.
struct AnimationEvent {
    float m_Time = 0;
    const ComponentType* m_Receiver = nullptr;
    const Handler* m_Handler = nullptr;
    std::any m_Argument;

    void Bind(const DataNode& node, BindContext& context);
    void Send(const SceneObject& object) const;
};

enum class ClipFacing { Down, Left, Right, Up };

/// A state and the clip that it plays. In a layer with a facing, a state without `m_Frames` is four clips, named
/// "WalkDown" and so on; a side without frames shows the other one mirrored, and else falls back on any that has some.
struct AnimatorState {
    using Frames = std::vector<AssetRef<Sprite>>;

    std::string m_Name;
    /// What its clips are named after, when that is not its own name.
    std::string m_Clip;
    /// Seconds. By default a tenth for each frame, or 1 without frames.
    float m_Length = 0;
    bool m_Loop = false;
    /// The share of its length at which it begins.
    float m_Start = 0;
    /// A float parameter that multiplies its pace.
    std::string m_Speed;
    Frames m_Frames;
    Frames m_Down, m_Left, m_Right, m_Up;
    std::vector<AnimationTrack> m_Tracks;
    std::vector<AnimationEvent> m_Events;
    /// Of the animator's object.
    bool m_DestroyOnEnd = false;
    FIELDS(AnimatorState, m_Name, m_Clip, m_Length, m_Loop, m_Start, m_Speed, m_Frames, m_Down, m_Left, m_Right, m_Up,
           m_Tracks, m_Events, m_DestroyOnEnd)

    struct Clip {
        std::string m_Name;
        Frames m_Frames;
        bool m_IsMirrored = false;
    };

    /// By ClipFacing.
    std::array<Clip, 4> m_Clips;
    int m_SpeedParameter = -1;
};

/// "Stop Walk -> Attack: ATTACK !DEAD SKILL=3 Speed>0.5 end". It may start from "any" state. "end" holds once the clip
/// has played through, and "!end" until then.
struct AnimatorTransition {
    enum class Test { Equal, Unequal, Above, Below };

    struct Condition {
        /// -1 for "end".
        int m_Parameter = -1;
        Test m_Test = Test::Unequal;
        double m_Value = 0;

        bool Holds(double value) const;
    };

    /// Empty for any.
    std::vector<int> m_From;
    int m_To = 0;
    std::vector<Condition> m_Conditions;
    /// Whether leading to the current state starts it again, as a trigger or "end" does. Otherwise that means "stay".
    bool m_Restarts = false;
};

/// A state machine. It begins in its first state, and each frame takes the first transition that holds.
struct AnimatorLayer {
    /// The name of the descendant that shows the frames; empty for the animator's own object.
    std::string m_Target;
    /// Two float parameters, x and y, that choose among four clips.
    std::vector<std::string> m_Facing;
    /// Turns the target to the facing instead, for frames that are drawn pointing right.
    bool m_Turns = false;
    std::vector<AnimatorState> m_States;
    std::vector<std::string> m_Transitions;
    FIELDS(AnimatorLayer, m_Target, m_Facing, m_Turns, m_States, m_Transitions)

    std::vector<int> m_FacingParameters;
    std::vector<AnimatorTransition> m_Rules;
};

/// What an Animator plays. docs/animation.md shows how content writes it.
class AnimatorController : public Asset {
public:
    FIELDS(AnimatorController, m_Bools, m_Floats, m_Integers, m_Triggers, m_Layers)

    void OnLoaded();

    const std::vector<AnimatorParameter>& Parameters() const { return m_Parameters; }
    const std::vector<AnimatorLayer>& Layers() const { return m_Layers; }

    /// -1 when there is none.
    int FindParameter(std::string_view name) const;

private:
    void Declare(const std::vector<std::string>& texts, AnimatorParameterType type);

    std::vector<std::string> m_Bools, m_Floats, m_Integers, m_Triggers;
    std::vector<AnimatorLayer> m_Layers;
    std::vector<AnimatorParameter> m_Parameters;
};

}  // namespace ebrin
