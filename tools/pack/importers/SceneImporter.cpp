/*
 * Flattens scene XML and packs it as a scene if its root is "scene", otherwise as a template; a
 * "theme" root gives no asset of its own. ExpandScene does the work and asks back through two
 * callbacks, one to read a file and one to list files by prefix. The theme reaches it as a made-up
 * file that WholeTheme writes on request.
 */
#include "pack/importers/SceneImporter.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include "engine/scene/format/ExpandScene.h"
#include "pack/Import.h"
#include "pack/land/Plan.h"

namespace ebrin::pack {
namespace {

/// No such file exists: it is made of the palette and of the files of the theme.
constexpr char kWholeTheme[] = "(theme)";

std::string WholeTheme(Import& import) {
    std::string theme = "<theme>";
    for (const auto& [name, hex] : import.Colors().HexByName()) {
        theme += fmt::format(R"(<constant name="{}" value="{}"/>)", name, hex);
    }
    // The palette's constants come first, then theme.xml, then the folder.
    for (const char* prefix : {"theme.xml", "theme/"}) {
        for (const std::string& file : import.FilesUnder(prefix)) {
            if (file.ends_with(".xml")) theme += fmt::format(R"(<use src="{}"/>)", file);
        }
    }
    return theme + "</theme>";
}

void ImportScene(Import& import) {
    import.RunEveryTime();
    pugi::xml_document source;
    source.load_string(import.Text().c_str());
    const std::string_view root = source.document_element().name();
    if (root == "theme") return;

    const bool isScene = root == "scene";
    import.Add({.m_Path = isScene ? import.File() : import.AssetPath(),
                .m_Kind = isScene ? AssetKind::kScene : AssetKind::kTemplate,
                .m_Bytes = ExpandSceneFile(import, import.File())});
}

REGISTER_IMPORTER(".xml", ImportScene);

}  // namespace

std::string ExpandSceneFile(Import& import, const std::string& scene) {
    import.RunEveryTime();
    const auto read = [&](const std::string& file) -> std::optional<std::string> {
        if (file == kWholeTheme) return WholeTheme(import);
        if (file == scene) return import.Read(file);
        const std::vector<std::string> alike = import.FilesUnder(file);
        // FilesUnder takes a prefix, so a full name may also bring longer ones. The file counts as
        // found only if the first hit is that very name.
        if (alike.empty() || alike.front() != file) return std::nullopt;
        const std::string& text = import.Include(file);
        // A plan is turned into XML here, so ExpandScene needs to know nothing of plans.
        return file.ends_with(kPlanEnding) ? ExpandPlan(file, text) : text;
    };
    return ExpandScene(scene, kWholeTheme, read, [&](const std::string& prefix) { return import.FilesUnder(prefix); });
}

}  // namespace ebrin::pack
