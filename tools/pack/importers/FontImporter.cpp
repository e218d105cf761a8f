/*
 * Packs an installed font, named by the "file" setting, as an asset at the import's path.
 */
#include "engine/platform/Files.h"
#include "pack/Import.h"

namespace ebrin::pack {
namespace {

constexpr char kSystemFontFolder[] = "/usr/share/fonts/";

void ImportFont(Import& import) {
    import.RunEveryTime();
    Settings settings;
    settings.Read(import.Text(), import.File());

    const std::string file = settings.Text("file");
    // A name that is not a contained path is never read, and gets the same message as an absent
    // font.
    auto bytes = IsContainedPath(file) ? Files::Read(kSystemFontFolder + file) : std::nullopt;
    if (!bytes) import.Fail(1, "the font \"" + file + "\" is not installed");
    import.Add({.m_Path = import.AssetPath(), .m_Kind = AssetKind::kFont, .m_Bytes = std::move(*bytes)});
}

REGISTER_IMPORTER(".font", ImportFont);

}  // namespace
}  // namespace ebrin::pack
