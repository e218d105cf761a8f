/*
 * Cuts sprites out of an SVG sheet, one for each symbol under the root, or the whole drawing if
 * there is none. SettingsOf gathers a drawing's settings, Flatten copies its shapes into a plain
 * document with each use replaced by its target, and Draw has that rasterised. Files reached
 * through uses are loaded on demand and kept as long as the sheet, because the nodes passed around
 * point into them.
 */
#include "pack/importers/SvgImporter.h"

#include <map>
#include <sstream>

#include <fmt/core.h>
#include <pugixml.hpp>

#include "engine/core/Strings.h"
#include "pack/Import.h"
#include "pack/SourceError.h"
#include "pack/art/Svg.h"

namespace ebrin::pack {
namespace {

constexpr std::string_view kSvgSettingPrefix = "data-";
constexpr int kMaxUseDepth = 16;

bool IsElement(pugi::xml_node node, std::string_view name) {
    return node.name() == name;
}

/// For the setting `greyed`, which gives every sprite a dull copy under its name and that suffix.
Bitmap Greyed(Bitmap picture) {
    // The weights add up to 0.8, so the copy is darker as well as grey: white goes from 255 to
    // 204. Alpha stays as it was.
    constexpr Vec3 kDimmedLuminance{0.24f, 0.47f, 0.09f};
    for (Pixel& pixel : picture.Pixels()) {
        pixel.r = pixel.g = pixel.b =
            RoundToInt<std::uint8_t>(glm::dot(Vec3(pixel.r, pixel.g, pixel.b), kDimmedLuminance));
    }
    return picture;
}

/// Cuts the sprites out of an SVG file, as documents of the plain shapes that the rasteriser knows.
class SvgSheet {
public:
    SvgSheet(Import& import, const std::string& file) : m_Import(import), m_Root(RootOf(file)) {}

    void AddSprites() {
        if (!m_Root.child("symbol")) AddSprite(m_Import.AssetPath(), m_Root);
        for (const pugi::xml_node symbol : m_Root.children("symbol")) {
            AddSprite(m_Import.AssetPath() + "/" + symbol.attribute("id").value(), symbol);
        }
    }

    SvgDrawing DrawSymbol(const std::string& id, float scale) {
        const pugi::xml_node symbol = m_Root.find_child_by_attribute("symbol", "id", id.c_str());
        return Draw(id, symbol, SettingsOf(symbol), scale);
    }

private:
    pugi::xml_node RootOf(const std::string& file) {
        // A file is parsed once per sheet. Entries of a std::map do not move when others are
        // added, so nodes taken from earlier documents remain valid.
        const auto [document, isNew] = m_Documents.try_emplace(file);
        if (isNew) {
            // Colours are filled in before parsing, and a parse error is located in that same
            // text, since its offset counts from there.
            const std::string text = m_Import.Colors().Apply(m_Import.Read(file));
            if (const pugi::xml_parse_result result = document->second.load_string(text.c_str()); !result) {
                throw SourceError(file, LineAt(text, result.offset), result.description());
            }
        }
        return document->second.document_element();
    }

    Settings SettingsOf(pugi::xml_node drawing) const {
        Settings settings = m_Import.FolderSettings();
        // The default view, for a sheet without a viewBox: width 32 and height 16 give "0 0 32
        // 16". Later settings replace earlier ones, so the order of precedence is the drawing, the
        // root, this default and last the folder.
        settings.Set("viewBox", fmt::format("0 0 {} {}", m_Root.attribute("width").as_float(),
                                            m_Root.attribute("height").as_float()));
        for (const pugi::xml_node node : {m_Root, drawing}) {
            for (const pugi::xml_attribute attribute : node.attributes()) {
                std::string_view name = attribute.name();
                if (name == "viewBox") settings.Set(name, ReplaceAll(attribute.value(), ",", " "));
                // The attribute data-greyed, for one, becomes the setting "greyed".
                if (name.starts_with(kSvgSettingPrefix))
                    settings.Set(name.substr(kSvgSettingPrefix.size()), attribute.value());
            }
        }
        return settings;
    }

    void AddSprite(const std::string& path, pugi::xml_node drawing) {
        const Settings settings = SettingsOf(drawing);
        const SpriteSettings sprite = SpriteSettings::From(settings);
        const Bitmap picture = Draw(path, drawing, settings, sprite.m_Scale).m_Picture;
        m_Import.AddSprite(path, picture, sprite);
        if (const std::string suffix = settings.Text("greyed"); !suffix.empty()) {
            m_Import.AddSprite(path + suffix, Greyed(picture), sprite);
        }
    }

    SvgDrawing Draw(const std::string& path, pugi::xml_node drawing, const Settings& settings, float scale) {
        const std::vector<float> view = settings.Numbers("viewBox");
        // Also catches a sheet with neither a viewBox nor a width and height, whose default view
        // has no size.
        if (view.size() != 4 || view[2] <= 0 || view[3] <= 0) throw std::runtime_error(path + " needs a viewBox");
        const std::string svg = fmt::format(R"(<svg width="{}" height="{}" viewBox="{}">{}</svg>)", view[2], view[3],
                                            settings.Text("viewBox"), Flatten(drawing));
        const Vec2i size(RoundToInt(view[2] * scale), RoundToInt(view[3] * scale));
        // The origin is the view's corner, negated and scaled: a viewBox of "-16 -8 32 16" at
        // scale 2 gives a picture of 64 by 32 with its origin at (32, 16).
        return {RasterizeSvg(svg, size), Vec2(view[0], view[1]) * -scale};
    }

    std::string Flatten(pugi::xml_node drawing) {
        pugi::xml_document flat;
        pugi::xml_node group = flat.append_child("g");
        // A symbol is drawn without its root, so what it would inherit from there, such as a fill,
        // is carried over by the group.
        CopyAttributes(m_Root, group);
        if (drawing == m_Root)
            CopyChildren(drawing, group, 0);
        else
            CopyElement(drawing, group, 0);

        // The rasteriser wants a gradient before the shape that is filled with it.
        pugi::xml_node definitions = flat.prepend_child("defs");
        // Has to follow the copying, which may load further files through uses: their gradients
        // are needed too.
        for (const auto& [file, document] : m_Documents) {
            for (const auto& gradient : document.select_nodes(
                     "/*/linearGradient | /*/radialGradient | //defs/linearGradient | //defs/radialGradient")) {
                definitions.append_copy(gradient.node());
            }
        }

        std::ostringstream text;
        flat.print(text, "", pugi::format_raw);
        return text.str();
    }

    static void CopyAttributes(pugi::xml_node from, pugi::xml_node to) {
        for (const pugi::xml_attribute attribute : from.attributes()) to.append_copy(attribute);
    }

    void CopyChildren(pugi::xml_node from, pugi::xml_node to, int useDepth) {
        for (const pugi::xml_node child : from.children()) {
            // Definitions and symbols are not drawn where they stand, only where a use leads to
            // them.
            if (child.type() != pugi::node_element || IsElement(child, "defs") || IsElement(child, "symbol")) continue;
            CopyElement(child, to, useDepth);
        }
    }

    void CopyElement(pugi::xml_node element, pugi::xml_node parent, int useDepth) {
        const bool isUse = IsElement(element, "use");
        // A symbol would not show and a use would need its target, so both become plain groups
        // that keep their attributes.
        pugi::xml_node copy = parent.append_child(isUse || IsElement(element, "symbol") ? "g" : element.name());
        CopyAttributes(element, copy);
        if (!isUse) return CopyChildren(element, copy, useDepth);

        // Sixteen uses may be nested; the seventeenth throws, which ends a loop of references.
        if (useDepth == kMaxUseDepth) throw std::runtime_error("a <use> leads back to itself");
        // A second group, because the outer one may carry the use's own transform, and the shift
        // by x and y has to apply inside it.
        pugi::xml_node shifted = copy.append_child("g");
        const std::string shift =
            fmt::format("translate({} {})", element.attribute("x").as_float(), element.attribute("y").as_float());
        shifted.append_attribute("transform") = shift.c_str();
        CopyElement(TargetOf(element), shifted, useDepth + 1);
    }

    pugi::xml_node TargetOf(pugi::xml_node use) {
        const std::string_view link = use.attribute("href").as_string(use.attribute("xlink:href").value());
        const auto fileAndId = Split(link, '#');
        // "#leaf" splits into an empty file and "leaf", and is looked up in the document that
        // holds the use, which need not be the sheet's own. "trees.svg#leaf" loads the other file.
        const pugi::xml_node scope = fileAndId.front().empty() ? use.root() : RootOf(std::string(fileAndId.front()));
        const pugi::xml_node target =
            scope.find_node([&](pugi::xml_node node) { return node.attribute("id").value() == fileAndId.back(); });
        if (!target || fileAndId.size() != 2)
            throw std::runtime_error(fmt::format("<use> leads to nothing: \"{}\"", link));
        return target;
    }

    Import& m_Import;
    std::map<std::string, pugi::xml_document> m_Documents;
    // Must stay below the two members above: its initialiser calls RootOf, which uses both.
    pugi::xml_node m_Root;
};

REGISTER_IMPORTER(".svg", [](Import& import) { SvgSheet(import, import.File()).AddSprites(); });

}  // namespace

// Each call parses the file anew, so keep the result if a symbol is needed often.
SvgDrawing DrawSvgSymbol(Import& import, const std::string& file, const std::string& id, float scale) {
    return SvgSheet(import, file).DrawSymbol(id, scale);
}

}  // namespace ebrin::pack
