/*
 * Turns a creature rig into a sprite for each frame of each clip in the views that are not
 * mirrors, then adds a portrait and an animation controller. The sprites' paths start with the
 * asset path, which is also what the controller's placeholder becomes.
 */
#include "engine/core/Strings.h"
#include "pack/Import.h"
#include "pack/importers/Json.h"
#include "pack/rig/RigPainter.h"

namespace ebrin::pack {
namespace {

/// The controller that the setting `animator` names, with `$frames` standing for this creature.
void AddCreatureAnimator(Import& import, const Rig& rig) {
    const std::string file = rig.m_Settings.Text("animator");
    // Replacing comes before parsing, so the placeholder may also stand inside a longer string.
    const Json controller = ParseJson(ReplaceAll(import.Read(file), "$frames", import.AssetPath()), file);
    import.AddData(import.AssetPath() + "/animator", controller.dump());
}

void ImportCreature(Import& import) {
    const Rig rig = Rig::Read(import);
    RigPainter painter(rig, rig.m_Settings);
    for (const RigView& view : rig.m_Views) {
        // The animator mirrors a side by itself.
        if (view.m_Source != view.m_Name) continue;
        for (const RigClip& clip : rig.m_Clips) {
            for (int frame = 0; frame < clip.m_Frames; ++frame) {
                // A clip walk in a view Left gives the name walkLeft_0 for its first frame.
                painter.AddSprite(import, import.AssetPath() + "/" + clip.FrameName(view, frame),
                                  painter.Draw(rig.Pose(clip, view, frame), RigPainter::EveryBone), clip.m_Atlas);
            }
        }
    }
    AddRigIcon(import, rig, import.AssetPath() + "/portrait");
    AddCreatureAnimator(import, rig);
}

REGISTER_IMPORTER(".creature", ImportCreature);

}  // namespace
}  // namespace ebrin::pack
