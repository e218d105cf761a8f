/*
 * Works out where each bone of a figure stands in one frame of a clip. Rig::Pose walks the bones
 * of a view from parents to children: StateOf gathers the moves that apply, FindPart picks the
 * shapes, and the parent's placement carries the joint. The result holds pointers into the rig and
 * the view, so both must outlive it.
 */
#include "pack/rig/Rig.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

#include <fmt/core.h>

namespace ebrin::pack {
namespace {

/// The sum of a bone's moves in one frame.
struct BoneState {
    Vec2 m_Shift;
    float m_Turn = 0;
    Vec2 m_Size{1};
    float m_Depth = 0;
    std::optional<Vec2> m_Aim;
    std::string m_Look = Rig::kPlainLook;

    // Shifts and turns add up and sizes multiply, but depth, look and aim are replaced, so the
    // last move that sets one wins.
    void Apply(const RigMove& move, int frame) {
        const auto now = [frame]<class T>(const std::vector<T>& track, T fallback) {
            // Tracks repeat: one with 2 values gives its second at frame 3. Frames must not be
            // negative.
            return track.empty() ? fallback : track[frame % track.size()];
        };
        m_Shift += Vec2(now(move.m_X, 0.0f), now(move.m_Y, 0.0f));
        m_Turn += glm::radians(now(move.m_Turn, 0.0f));
        m_Size *= Vec2(now(move.m_Width, 1.0f), now(move.m_Height, 1.0f));
        m_Depth = now(move.m_Depth, m_Depth);
        m_Look = now(move.m_Look, m_Look);
        if (!move.m_Aim.empty()) m_Aim = now(move.m_Aim, Vec2());
    }
};

bool Lists(const std::vector<std::string>& names, const std::string& name) {
    return std::ranges::find(names, name) != names.end();
}

BoneState StateOf(const RigBone& bone, const Rig& rig, const RigClip& clip, const RigView& view, int frame) {
    BoneState state{.m_Depth = bone.m_Depth};
    // The clip's moves come after the rig's, so they have the last word on depth, look and aim.
    for (const auto* moves : {&rig.m_Moves, &clip.m_Moves}) {
        for (const RigMove& move : *moves) {
            const bool isSeen = move.m_Views.empty() || Lists(move.m_Views, view.m_Source);
            if (isSeen && Lists(move.m_Bones, bone.m_Name)) state.Apply(move, frame);
        }
    }
    if (state.m_Aim) {
        // An unturned bone points down, along positive y. Aim (0, 1) therefore turns it by 0 and
        // aim (1, 0) by -90 degrees. An aim of (3, 4) is 5 long and stretches a bone of length 4
        // by 1.25.
        state.m_Turn += std::atan2(-state.m_Aim->x, state.m_Aim->y);
        state.m_Size.y *= glm::length(*state.m_Aim) / bone.m_Length;
    }
    if (bone.m_Flip) state.m_Size.x *= -1;
    return state;
}

const RigPart* FindPart(const Rig& rig, const RigBone& bone, const std::string& look, const RigView& view) {
    auto found = rig.m_Parts.find({bone.m_Part, look, view.m_Source});
    // A part made for the view goes first, even when it is empty: that hides the bone there
    // instead of showing the general part.
    if (found == rig.m_Parts.end()) found = rig.m_Parts.find({bone.m_Part, look, ""});
    return found == rig.m_Parts.end() || found->second.m_Shapes.empty() ? nullptr : &found->second;
}

template <class T>
const T& FindNamed(const std::vector<T>& all, std::string_view name, std::string_view kind) {
    const auto found = std::ranges::find(all, name, &T::m_Name);
    if (found == all.end()) throw std::runtime_error(fmt::format("there is no {} \"{}\"", kind, name));
    return *found;
}

}  // namespace

const RigView& Rig::View(std::string_view name) const {
    return FindNamed(m_Views, name, "view");
}

const RigClip& Rig::Clip(std::string_view name) const {
    return FindNamed(m_Clips, name, "clip");
}

RigPose Rig::Pose(const RigClip& clip, const RigView& view, int frame) const {
    RigPose pose;
    std::vector<float> turns;
    // Parents come first, so m_Parent can index pose and turns, which grow in step with the bones.
    for (const RigBone& bone : view.m_Bones) {
        const BoneState state = StateOf(bone, *this, clip, view, frame);
        const bool hasParent = bone.m_Parent >= 0;
        // A parent's stretch moves the joint but does not distort the child.
        const Vec2 joint = (hasParent ? pose[bone.m_Parent].m_Placement : Affine()).Point(bone.m_Joint + state.m_Shift);
        // Turns are kept apart from the placements, which also hold a stretch and a flip that the
        // child's own axes must not inherit.
        const float turn = turns.emplace_back(state.m_Turn + (hasParent && !bone.m_Upright ? turns[bone.m_Parent] : 0));
        const Vec2 right(std::cos(turn), std::sin(turn));
        const Affine placement{right * state.m_Size.x, Vec2(-right.y, right.x) * state.m_Size.y, joint};
        pose.push_back({&bone, FindPart(*this, bone, state.m_Look, view), placement, state.m_Depth});
    }

    if (view.m_Flip) {
        // Mirroring waits until the joints are all placed; done earlier, children would get it a
        // second time through their parents.
        for (PosedBone& posed : pose) posed.m_Placement = Affine{.m_Right = {-1, 0}} * posed.m_Placement;
    }
    // Sorting breaks the match with the bones' indices, so it comes last. Bones of equal depth
    // keep the view's order.
    std::ranges::stable_sort(pose, {}, &PosedBone::m_Depth);
    return pose;
}

}  // namespace ebrin::pack
