/*
 * Resolves the text of an animator controller into indices, ready clips and handler pointers, so
 * that playing it needs no parsing. OnLoaded declares the parameters first, because states and
 * transitions refer to them by index, and then prepares each layer's states and rules. Text that
 * does not fit throws a ContentError at loading. Sending an event and testing a condition are the
 * parts that work on the resolved data.
 */
#include "engine/animation/AnimatorController.h"

#include <fmt/core.h>

#include "engine/core/Guard.h"
#include "engine/render/Sprite.h"
#include "engine/scene/format/AssetType.h"

namespace ebrin {
namespace {

constexpr float kDefaultFrameSeconds = 0.1f;

[[noreturn]] void RefuseAnimationText(std::string_view text, std::string_view expected) {
    throw ContentError(fmt::format("\"{}\" is not {}", text, expected));
}

// Refuses infinity and NaN too, so defaults and compared values are finite.
double ReadAnimationNumber(std::string_view text) {
    const auto number = ParseNumber<double>(text);
    if (!number || !std::isfinite(*number)) RefuseAnimationText(text, "a number");
    return *number;
}

int RequireParameter(const AnimatorController& controller, std::string_view name) {
    const int index = controller.FindParameter(name);
    if (index < 0) RefuseAnimationText(name, "a parameter");
    return index;
}

int RequireState(const AnimatorLayer& layer, std::string_view name) {
    const auto found = std::ranges::find(layer.m_States, name, &AnimatorState::m_Name);
    if (found == layer.m_States.end()) RefuseAnimationText(name, "a state");
    return static_cast<int>(found - layer.m_States.begin());
}

// A comparison such as "SKILL=3" is split at its sign. A bare name means "not 0" and "!NAME" means
// "equal to 0", using the condition's default value of 0.
AnimatorTransition::Condition ReadCondition(const AnimatorController& controller, std::string_view text) {
    using Test = AnimatorTransition::Test;
    // The order matters: "SKILL!=3" also contains "=", which would leave "SKILL!" as the name if
    // it were tried first. There is no ">=": "Speed>=2" splits at "=" and looks for a parameter
    // called "Speed>".
    constexpr std::pair<std::string_view, Test> kSigns[] = {
        {"!=", Test::Unequal}, {"=", Test::Equal}, {">", Test::Above}, {"<", Test::Below}};
    for (const auto& [sign, test] : kSigns) {
        const std::size_t at = text.find(sign);
        if (at == text.npos) continue;
        return {RequireParameter(controller, text.substr(0, at)), test,
                ReadAnimationNumber(text.substr(at + sign.size()))};
    }
    const bool negated = text.starts_with('!');
    const std::string_view name = text.substr(negated);
    return {name == "end" ? -1 : RequireParameter(controller, name), negated ? Test::Equal : Test::Unequal};
}

AnimatorTransition ReadTransition(const AnimatorController& controller, const AnimatorLayer& layer,
                                  std::string_view text) {
    const std::size_t arrow = text.find("->");
    // Without a colon the target runs to the end of the text and there are no conditions.
    const std::size_t colon = std::min(text.find(':'), text.size());
    // A missing arrow is npos, which is greater than any colon position, so this one test catches
    // both a missing arrow and one after the colon.
    if (arrow > colon) RefuseAnimationText(text, "\"From -> To: conditions\"");

    AnimatorTransition transition;
    for (const std::string_view name : Words(text.substr(0, arrow))) {
        // "any" adds nothing, and an empty list is what stands for any state. Beside other names
        // it has no effect.
        if (name != "any") transition.m_From.push_back(RequireState(layer, name));
    }
    // In "Walk -> Attack: ATTACK" the arrow is at 5 and the colon at 14, so characters 7 to 13 are
    // trimmed to "Attack".
    transition.m_To = RequireState(layer, Trim(text.substr(0, colon).substr(arrow + 2)));
    // The minimum matters without a colon: colon + 1 would then lie past the end, and substr would
    // throw.
    for (const std::string_view word : Words(text.substr(std::min(colon + 1, text.size())))) {
        const auto& condition = transition.m_Conditions.emplace_back(ReadCondition(controller, word));
        const bool isMoment = condition.m_Parameter < 0 ||
                              controller.Parameters()[condition.m_Parameter].m_Type == AnimatorParameterType::Trigger;
        // Tests the condition against 1, the value of a trigger that is set. "ATTACK" and "end"
        // hold and cause a restart; "!ATTACK" and "!end" do not.
        transition.m_Restarts |= isMoment && condition.Holds(1);
    }
    return transition;
}

// Tries the side's own frames, then the opposite of left or right mirrored, then the first side
// that has any. With only down and right frames, "WalkLeft" is the right side mirrored and
// "WalkUp" shows the down frames. The name keeps the side that was asked for.
AnimatorState::Clip MakeClip(const AnimatorState& state, ClipFacing facing) {
    const std::string name = state.m_Clip + std::string(EnumName(facing));
    // Must be in the order of ClipFacing, whose value is the index.
    const AnimatorState::Frames* const sides[] = {&state.m_Down, &state.m_Left, &state.m_Right, &state.m_Up};
    if (const auto& own = *sides[ToUnderlying(facing)]; !own.empty()) return {name, own};
    if (facing == ClipFacing::Left && !state.m_Right.empty()) return {name, state.m_Right, true};
    if (facing == ClipFacing::Right && !state.m_Left.empty()) return {name, state.m_Left, true};
    for (const AnimatorState::Frames* side : sides) {
        if (!side->empty()) return {name, *side};
    }
    return {name};
}

void PrepareState(const AnimatorController& controller, const AnimatorLayer& layer, AnimatorState& state) {
    if (state.m_Clip.empty()) state.m_Clip = state.m_Name;
    const bool hasSides = !layer.m_Facing.empty() && !layer.m_Turns && state.m_Frames.empty();
    for (std::size_t side = 0; side < state.m_Clips.size(); ++side) {
        // Without sides all four clips are the same, so any facing can be used as an index.
        state.m_Clips[side] = hasSides ? MakeClip(state, static_cast<ClipFacing>(side))
                                       : AnimatorState::Clip{state.m_Clip, state.m_Frames};
    }
    // MakeClip falls back on every side, so its result has frames exactly when some side has. Such
    // frames would go unused here, hence the refusal.
    if (!hasSides && !MakeClip(state, ClipFacing::Down).m_Frames.empty()) {
        throw ContentError(fmt::format("the sides of {} need a layer with a facing, and no frames", state.m_Name));
    }

    // The down clip sets the default length for all sides: 4 frames there give 0.4 seconds, even
    // if another side has 6.
    const std::size_t frames = state.m_Clips.front().m_Frames.size();
    if (state.m_Length <= 0) state.m_Length = frames > 0 ? frames * kDefaultFrameSeconds : 1;
    if (!state.m_Speed.empty()) state.m_SpeedParameter = RequireParameter(controller, state.m_Speed);
}

Component* FindOfType(const SceneObject& object, const ComponentType& type) {
    for (const auto& component : object.Components()) {
        if (component->Type().IsA(type)) return component.get();
    }
    return nullptr;
}

}  // namespace

REGISTER_ASSET(AnimatorController);

void AnimationEvent::Bind(const DataNode& node, BindContext& context) {
    const std::string_view text = Trim(node.m_Text);
    const std::size_t parenthesis = text.find('(');
    const auto words = Words(text.substr(0, parenthesis));
    const auto names = Split(words.size() == 2 ? words[1] : "", '.');
    if (names.size() != 2) RefuseAnimationText(text, "\"time Class.Handler\"");

    m_Time = Clamp01(static_cast<float>(ReadAnimationNumber(words[0])));
    m_Receiver = ComponentType::Find(names[0]);
    m_Handler = m_Receiver ? m_Receiver->FindHandler(names[1]) : nullptr;
    // An unknown class leaves the handler null as well, so this check covers both halves of the
    // name.
    if (!m_Handler) RefuseAnimationText(words[1], "a handler");

    // Only a handler without a parameter may be written without parentheses. Otherwise there must
    // be a closing one at the very end, and a way to read the argument.
    if (parenthesis == text.npos && !m_Handler->m_Parameter) return;
    if (parenthesis == text.npos || !text.ends_with(')') || !m_Handler->m_ReadArgument) {
        RefuseAnimationText(text, "what that handler takes");
    }
    // Takes what lies between the first "(" and the final ")", so the argument may itself contain
    // parentheses. The check above ensures that the length cannot wrap below zero.
    const std::string argument(text.substr(parenthesis + 1, text.size() - parenthesis - 2));
    m_Argument = m_Handler->m_ReadArgument({.m_Text = argument}, context);
}

// Looks on the object, then upwards from parent to parent, and only then below. When nobody is
// found, the event is dropped without an error.
void AnimationEvent::Send(const SceneObject& object) const {
    Component* receiver = FindOfType(object, *m_Receiver);
    for (Ref<SceneObject> above = object.Parent(); above && !receiver; above = above->Parent()) {
        receiver = FindOfType(*above, *m_Receiver);
    }
    if (!receiver) {
        // The assignment is also the result: the pointer that was found, or null, tells the search
        // whether this object matches.
        object.Search(Inactive::Skip,
                      [&](const SceneObject& below) { return receiver = FindOfType(below, *m_Receiver); });
    }
    if (receiver) Guarded(receiver, [&] { m_Handler->m_Call(*receiver, m_Argument); });
}

// Equality is exact, with no tolerance.
bool AnimatorTransition::Condition::Holds(double value) const {
    switch (m_Test) {
        case Test::Equal: return value == m_Value;
        case Test::Unequal: return value != m_Value;
        case Test::Above: return value > m_Value;
        case Test::Below: break;
    }
    return value < m_Value;
}

// Meant to run once for each asset: the lists are appended to, and declaring a parameter again is
// refused.
void AnimatorController::OnLoaded() {
    Declare(m_Bools, AnimatorParameterType::Bool);
    Declare(m_Floats, AnimatorParameterType::Float);
    Declare(m_Integers, AnimatorParameterType::Integer);
    Declare(m_Triggers, AnimatorParameterType::Trigger);

    for (AnimatorLayer& layer : m_Layers) {
        // Accepts exactly two names, or none when the layer does not turn. Code that has a facing
        // can thus count on both x and y.
        if (layer.m_Facing.size() != 2 && (layer.m_Turns || !layer.m_Facing.empty())) {
            throw ContentError("a facing is two parameters");
        }
        for (const std::string& name : layer.m_Facing)
            layer.m_FacingParameters.push_back(RequireParameter(*this, name));
        for (AnimatorState& state : layer.m_States) PrepareState(*this, layer, state);
        for (const std::string& text : layer.m_Transitions) layer.m_Rules.push_back(ReadTransition(*this, layer, text));
    }
}

int AnimatorController::FindParameter(std::string_view name) const {
    for (std::size_t i = 0; i < m_Parameters.size(); ++i) {
        if (m_Parameters[i].m_Name == name) return static_cast<int>(i);
    }
    return -1;
}

// Names are unique across all four types, since each text is checked against everything declared
// so far. "Speed=1.5" starts at 1.5, and a name alone at 0.
void AnimatorController::Declare(const std::vector<std::string>& texts, AnimatorParameterType type) {
    for (const std::string& text : texts) {
        const auto halves = Split(text, '=');
        if (halves[0].empty() || FindParameter(halves[0]) >= 0) RefuseAnimationText(text, "a new parameter");
        m_Parameters.push_back({std::string(halves[0]), type, halves.size() > 1 ? ReadAnimationNumber(halves[1]) : 0});
    }
}

}  // namespace ebrin
