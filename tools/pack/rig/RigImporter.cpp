#include "pack/Import.h"
#include "pack/rig/RigPainter.h"

namespace ebrin::pack {
namespace {

/// With the setting `layer`, only that layer is drawn, to be laid over the rest, and frames without it are left out.
void ImportRig(Import& import) {
    const Rig rig = Rig::Read(import);
    const std::string layer = rig.m_Settings.Text("layer");
    const auto isShown = [&](const RigBone& bone) { return layer.empty() || bone.m_Layer == layer; };

    RigPainter painter(rig, rig.m_Settings);
    for (const RigClip& clip : rig.m_Clips) {
        for (const RigView& view : rig.m_Views) {
            for (int frame = 0; frame < clip.m_Frames; ++frame) {
                const RigPainter::Drawing drawing = painter.Draw(rig.Pose(clip, view, frame), isShown, true);
                if (drawing.empty() && !layer.empty()) continue;
                painter.AddSprite(import, import.AssetPath() + "/" + clip.FrameName(view, frame), drawing,
                                  clip.m_Atlas);
            }
        }
    }
}

REGISTER_IMPORTER(".rig", ImportRig);

}  // namespace
}  // namespace ebrin::pack
