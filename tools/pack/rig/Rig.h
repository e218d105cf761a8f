#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "pack/Settings.h"

// A figure of SVG parts on a skeleton, and the clips that move it: docs/rigs.md. As in SVG, y points down.

namespace ebrin::pack {

class Import;

struct RigBone {
    std::string m_Name;
    std::string m_Part;
    std::string m_Layer;
    /// Of an earlier bone of the view, or -1.
    int m_Parent = -1;
    Vec2 m_Joint;
    float m_Depth = 0;
    /// How far down its part reaches, for aiming.
    float m_Length = 1;
    bool m_Flip = false;
    /// It does not turn with its parent.
    bool m_Upright = false;
};

/// The skeleton as seen from one side.
struct RigView {
    std::string m_Name;
    /// The view whose parts and moves it uses: itself, unless it is a mirror.
    std::string m_Source;
    bool m_Flip = false;
    std::vector<RigBone> m_Bones;
};

/// What some bones do in each frame. A list that is shorter than the clip repeats.
struct RigMove {
    std::vector<std::string> m_Bones;
    /// Empty for all.
    std::vector<std::string> m_Views;
    std::vector<float> m_X, m_Y, m_Turn, m_Width, m_Height, m_Depth;
    std::vector<Vec2> m_Aim;
    std::vector<std::string> m_Look;
};

struct RigClip {
    std::string m_Name;
    std::string m_Atlas;
    int m_Frames = 0;
    std::vector<RigMove> m_Moves;

    std::string FrameName(const RigView& view, int frame) const {
        return m_Name + view.m_Name + "_" + std::to_string(frame);
    }
};

/// SVG elements around a joint, with their colours resolved.
struct RigPart {
    std::string m_Shapes;
    /// The solid shapes alone, for the bold line around the whole figure.
    std::string m_Silhouette;
};

/// A bone in one frame.
struct PosedBone {
    const RigBone* m_Bone = nullptr;
    /// Null when it shows nothing.
    const RigPart* m_Part = nullptr;
    Affine m_Placement;
    float m_Depth = 0;
};

/// From back to front.
using RigPose = std::vector<PosedBone>;

/// The attributes of an element that means something only to the importer of that kind of file.
using RigExtra = std::map<std::string, std::string>;

struct Rig {
    /// The look of a bone that no move gives another.
    static constexpr char kPlainLook[] = "-";

    struct PartKey {
        std::string m_Name, m_Look, m_View;
        auto operator<=>(const PartKey&) const = default;
    };

    /// The folder's, and the attributes of the root elements on top of them.
    Settings m_Settings;
    std::string m_Ink;
    std::vector<RigView> m_Views;
    /// These apply in every clip.
    std::vector<RigMove> m_Moves;
    std::vector<RigClip> m_Clips;
    std::map<PartKey, RigPart> m_Parts;
    std::vector<RigExtra> m_Extras;

    /// Reads the imported file and those it includes. `extraElement` names its extras. Throws SourceError.
    static Rig Read(Import& import, std::string_view extraElement = {});

    /// Both throw when there is none.
    const RigView& View(std::string_view name) const;
    const RigClip& Clip(std::string_view name) const;

    RigPose Pose(const RigClip& clip, const RigView& view, int frame) const;
};

}  // namespace ebrin::pack
