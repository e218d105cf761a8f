/*
 * Packs a rig as a skin: an icon, separate sprites for the two halves of the body, and a data
 * entry that lists the sprites by path. The entry begins as the attributes of the extra element,
 * and the fields worked out here are set on top, replacing attributes of the same name.
 */
#include <fmt/core.h>

#include "pack/Import.h"
#include "pack/importers/Json.h"
#include "pack/rig/RigPainter.h"

namespace ebrin::pack {
namespace {

/// Adds the frames of the layer "Top" or "Bottom", and lists them in `skin`.
void AddBodyHalf(Import& import, const Rig& rig, const std::string& half, Json& skin) {
    Settings settings = rig.m_Settings;
    // Each half has its own origin, such as "originTop". It has to be in place before the painter
    // is built, which is when it is read.
    settings.Set("origin", settings.Text("origin" + half));
    RigPainter painter(rig, settings);
    const auto isShown = [&](const RigBone& bone) { return bone.m_Layer == half; };

    for (const RigView& view : rig.m_Views) {
        // The half "Top" and a view "Left" give "m_SpritesTopBodyLeft".
        Json& sprites = skin[fmt::format("m_Sprites{}Body{}", half, view.m_Name)];
        for (const RigClip& clip : rig.m_Clips) {
            for (int frame = 0; frame < clip.m_Frames; ++frame) {
                const std::string path = fmt::format("{}/{}/{}", import.AssetPath(), half, clip.FrameName(view, frame));
                // Drawn without a mask, so the other half leaves no holes. A frame that shows
                // nothing still gets a sprite, which keeps the list complete, clip by clip and
                // frame by frame.
                painter.AddSprite(import, path, painter.Draw(rig.Pose(clip, view, frame), isShown), clip.m_Atlas);
                sprites.push_back(path);
            }
        }
    }
}

/// A rig whose <skin> element holds the catalogue entry's own fields.
void ImportSkin(Import& import) {
    const Rig rig = Rig::Read(import, "skin");
    if (rig.m_Extras.size() != 1) throw std::runtime_error("expected one <skin>");

    Json skin = rig.m_Extras.front();
    skin["type"] = "ClientSpriteSkin";
    const std::string icon = import.AssetPath() + "/icon";
    AddRigIcon(import, rig, icon);
    skin["m_Icon"] = icon;
    for (const char* half : {"Top", "Bottom"}) AddBodyHalf(import, rig, half, skin);
    import.AddData(import.AssetPath(), skin.dump());
}

REGISTER_IMPORTER(".skin", ImportSkin);

}  // namespace
}  // namespace ebrin::pack
