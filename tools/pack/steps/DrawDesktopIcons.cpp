/*
 * Reads one SVG file of symbols and draws each of them into PNG bytes, keyed by a path in the
 * desktop icon folder. Without the file there are no icons, and the first mistake in it ends the
 * work with a SourceError.
 */
#include "pack/steps/DrawDesktopIcons.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include "engine/content/Content.h"
#include "engine/content/PackedAsset.h"
#include "pack/Import.h"
#include "pack/SourceError.h"
#include "pack/art/IndexedPng.h"
#include "pack/importers/SvgImporter.h"

namespace ebrin::pack {

std::map<std::string, std::string> DrawDesktopIcons(const SourceTree& sources) {
    constexpr char kIconsFile[] = "_desktop/icons.svg";
    const std::string* text = sources.Find(kIconsFile);
    if (!text) return {};
    pugi::xml_document document;
    if (const pugi::xml_parse_result result = document.load_string(text->c_str()); !result) {
        throw SourceError(kIconsFile, LineAt(*text, result.offset), result.description());
    }
    Settings view;
    view.Set("viewBox", document.document_element().attribute("viewBox").value());
    const std::vector<float> box = view.Numbers("viewBox");
    // The third number is the width. It is a divisor below, so zero must not pass.
    if (box.size() != 4 || box[2] <= 0) throw SourceError(kIconsFile, 1, "The icons need a viewBox");

    Import import(sources, kIconsFile, ".svg");
    std::map<std::string, std::string> icons;
    for (const pugi::xml_node symbol : document.document_element().children("symbol")) {
        const int line = LineAt(*text, symbol.offset_debug());
        const float size = symbol.attribute("data-size").as_float();
        // A missing attribute reads as 0 and is refused here too.
        if (size <= 0) throw SourceError(kIconsFile, line, "An icon needs a data-size");
        // It becomes the name of a file.
        const std::string id = symbol.attribute("id").value();
        // The id goes into the path below, so it must neither lead out of the icon folder nor name
        // a folder within it.
        if (!IsContainedPath(id) || id.find('/') != std::string::npos)
            throw SourceError(kIconsFile, line, "An icon's id must be a plain name");
        // The scale is pixels per viewBox unit: a data-size of 48 with a viewBox 24 wide gives 2.
        const std::vector<std::uint8_t> png =
            ToIndexedPng(DrawSvgSymbol(import, kIconsFile, id, size / box[2]).m_Picture);
        // A second symbol with the same id replaces the first.
        icons[fmt::format("{}/{}.png", Content::kDesktopIconFolder, id)] = {png.begin(), png.end()};
    }
    return icons;
}

}  // namespace ebrin::pack
