#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/content/PackedAsset.h"
#include "engine/render/Bitmap.h"
#include "pack/art/SpriteSettings.h"
#include "pack/rig/Rig.h"

namespace ebrin::pack {

/// Draws the poses of a rig through the settings viewBox, scale, ppu, origin and outline.
class RigPainter {
public:
    using BoneFilter = std::function<bool(const RigBone&)>;

    /// One picture over another, or cut out of it.
    struct Coat {
        std::string m_Svg;
        bool m_Erases = false;
        auto operator<=>(const Coat&) const = default;
    };
    /// Frames that look the same have the same drawing. It is empty when nothing is shown.
    using Drawing = std::vector<Coat>;

    static bool EveryBone(const RigBone&) { return true; }

    RigPainter(const Rig& rig, const Settings& settings);

    /// With `isMasked` the other bones hide what is behind them, so that the picture can be laid over theirs.
    Drawing Draw(const RigPose& pose, const BoneFilter& isShown, bool isMasked = false) const;
    Bitmap Paint(const Drawing& drawing) const;
    static std::vector<Pixel> ColorsOf(const Drawing& drawing);

    /// Paints a drawing once, however many sprites show it. Sprites that differ in `atlas` are loaded apart.
    void AddSprite(Import& import, std::string path, const Drawing& drawing, const std::string& atlas);

private:
    std::string SvgOf(const std::vector<const PosedBone*>& bones) const;

    std::string m_Ink;
    float m_Outline;
    Vec2 m_Corner;
    Vec2 m_Size;
    SpriteSettings m_Sprite;
    std::map<std::pair<std::string, Drawing>, PackedAsset> m_Painted;
};

/// The figure in its very first frame, seen through the settings `iconBox` and `iconScale`.
void AddRigIcon(Import& import, const Rig& rig, std::string path,
                const RigPainter::BoneFilter& isShown = RigPainter::EveryBone);

}  // namespace ebrin::pack
