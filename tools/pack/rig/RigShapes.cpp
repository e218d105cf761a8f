/*
 * Writes the children of a part as two SVG texts, the shapes as they are seen and the silhouette
 * that the outline is drawn from. Elements marked as solid go into both, with shade, light and ink
 * added to the shapes. The others are copied, and enter the silhouette only as wrappers around
 * solid ones. Colours go through the roles first and then through the palette.
 */
#include "pack/rig/RigShapes.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include "pack/Palette.h"

namespace ebrin::pack {
namespace {

constexpr float kInkWidth = 1.15f;
/// How much of a solid shape is lit, across.
constexpr float kLitShare = 0.86f;

// Keeps references to the roles and the palette, so it must not outlive them.
class ShapeWriter {
public:
    ShapeWriter(const ColorRoles& roles, const Palette& palette) : m_Roles(roles), m_Palette(palette) {}

    void WriteChildren(pugi::xml_node parent, RigPart& part) const {
        for (const pugi::xml_node node : parent.children()) {
            if (node.attribute("solid")) {
                WriteSolid(node, part);
                continue;
            }
            const std::string open = fmt::format("<{}{}>", node.name(), Attributes(node));
            const std::string close = fmt::format("</{}>", node.name());
            // The children are written apart, so that both of their texts can be wrapped in this
            // element and a group's transform applies to the silhouette too. A group without solid
            // shapes adds nothing to the silhouette.
            RigPart inner;
            WriteChildren(node, inner);
            part.m_Shapes.append(open).append(inner.m_Shapes).append(close);
            if (!inner.m_Silhouette.empty()) part.m_Silhouette.append(open).append(inner.m_Silhouette).append(close);
        }
    }

private:
    /// The shade is the shape in its dark tone, under a copy that has shrunk towards the light.
    void WriteSolid(pugi::xml_node node, RigPart& part) const {
        // The tag is left open for the attributes of each copy. Without a fill of its own, the
        // silhouette takes fill and stroke from the group that RigPainter puts around it.
        const std::string shape = fmt::format("<{}{}", node.name(), Attributes(node, "fill"));
        const std::string fill = node.attribute("fill").value();
        const std::string ink = fmt::format(R"(stroke="{}" stroke-width="{}")", Resolve("$ink"), kInkWidth);
        part.m_Silhouette += shape + "/>";

        Settings parser;
        parser.Set("solid", node.attribute("solid").value());
        const std::vector<float> light = parser.Numbers("solid");
        // Without a point for the light the shape is filled evenly, and still gets its ink line.
        if (light.size() < 2) {
            part.m_Shapes += fmt::format(R"({} fill="{}" {}/>)", shape, Resolve(fill), ink);
            return;
        }
        const float share = light.size() > 2 ? light[2] : kLitShare;
        // Scaling by s and moving by light * (1 - s) leaves the light's point where it is. For "10
        // 20" and 0.86 the move is (1.4, 2.8), and 10 * 0.86 + 1.4 is 10 again. The ink comes
        // last, so that neither fill covers it.
        part.m_Shapes += fmt::format(
            R"svg({0} fill="{1}"/><g transform="translate({2} {3}) scale({4})">{0} fill="{5}"/></g>{0} fill="none" {6}/>)svg",
            shape, Resolve(fill + "-dark"), light[0] * (1 - share), light[1] * (1 - share), share, Resolve(fill), ink);
    }

    std::string Attributes(pugi::xml_node node, std::string_view except = {}) const {
        std::string text;
        for (const pugi::xml_attribute attribute : node.attributes()) {
            if (attribute.name() != except)
                text += fmt::format(R"( {}="{}")", attribute.name(), Resolve(attribute.value()));
        }
        return text;
    }

    std::string Resolve(std::string value) const {
        if (!value.starts_with('$')) return value;
        // With "fur" leading to "orange", "$fur-dark" becomes "$orange-dark" before the palette
        // sees it. If there is no '-', the count is still larger than the text and the whole name
        // is taken. A name without a role goes to the palette as it is.
        const std::string name = value.substr(1, value.find('-') - 1);
        if (const auto role = m_Roles.find(name); role != m_Roles.end()) value.replace(1, name.size(), role->second);
        return m_Palette.Apply(value);
    }

    const ColorRoles& m_Roles;
    const Palette& m_Palette;
};

}  // namespace

RigPart DrawRigPart(pugi::xml_node part, const ColorRoles& roles, const Palette& palette) {
    RigPart drawn;
    ShapeWriter(roles, palette).WriteChildren(part, drawn);
    return drawn;
}

}  // namespace ebrin::pack
