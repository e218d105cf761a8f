/*
 * Draws ground tiles from SVG fragments and lists them in a tile set. ImportTiles parses the
 * source and gives each terrain to a TerrainPainter, whose constructor turns the bands into plain
 * colours. Paint then draws the full tiles and, if there are bands, a tile for each way in which
 * some but not all of four corners belong to the terrain. CutEdge asks DepthAt how far each pixel
 * lies inside, and trims and colours it accordingly. Add numbers and stores each sprite, and the
 * terrain's entry refers to them by path.
 */
#include <cmath>
#include <numbers>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/Strings.h"
#include "pack/Import.h"
#include "pack/art/Cover.h"
#include "pack/art/Svg.h"
#include "pack/land/XmlSource.h"

namespace ebrin::pack {
namespace {

// Four corners give the masks 0 to 15. Mask 0 has nothing to draw and 15 is a plain fill, which
// leaves 1 to 14.
constexpr int kEdgeTileCount = 14;

/// A stripe along a terrain's edge. Depths are in source units, and negative outside the terrain.
struct Band {
    float m_From = 0;
    float m_To = 0;
    Pixel m_Color;
};

/// How far inside a terrain a point of an edge tile lies, in tiles. Neighbouring tiles agree along their border.
float DepthAt(Vec2 point, int corners, float wobble) {
    const auto holds = [&](int corner) { return (corners & corner) != 0 ? 1.0f : 0.0f; };
    // The corner bits are 1 at (0, 0), 2 at (1, 0), 4 at (0, 1) and 8 at (1, 1), blended across
    // the tile. With corners 3, cover is 1 - y, so a point at y 0.25 has 0.75 and lies 0.25 inside
    // before the ripple. On a border only its own two corners count, and the neighbour shares
    // them.
    const float cover =
        std::lerp(std::lerp(holds(1), holds(2), point.x), std::lerp(holds(4), holds(8), point.x), point.y);
    const Vec2 turn = point * 2.0f * std::numbers::pi_v<float>;
    // Whole multiples of a turn repeat after one tile, so the ripple has the same value on
    // opposite borders.
    const float ripple =
        std::sin(2 * turn.x + turn.y) + std::sin(2 * turn.y - turn.x + 1) + std::sin(3 * (turn.x + turn.y)) / 2;
    return cover - 0.5f + ripple * wobble / 2;
}

/// Draws the tiles of one <terrain>. See docs/maps.md.
class TerrainPainter {
public:
    TerrainPainter(Import& import, pugi::xml_node terrain)
        : m_Import(import),
          m_Terrain(terrain),
          m_Sprite(SpriteSettings::From(import.FolderSettings())),
          m_TileSize(m_Sprite.m_UnitsPerWorldUnit),
          m_Sway(Words(terrain.attribute("sway").as_string("0"))) {
        for (const pugi::xml_node band : terrain.children("band")) {
            // A small drawing resolves the colour, so a band may use the same notations as the
            // shapes.
            const std::string swatch =
                fmt::format(R"(<rect width="{0}" height="{0}" fill="{1}" opacity="{2}"/>)", m_TileSize,
                            band.attribute("color").value(), band.attribute("opacity").as_float(1));
            m_Bands.push_back(
                {band.attribute("from").as_float(), band.attribute("to").as_float(), Draw(swatch).At(1, 1)});
        }
    }

    /// Adds the sprites, and gives the terrain's entry in the tile set.
    nlohmann::json Paint() {
        nlohmann::json entry = {{"m_Symbol", m_Terrain.attribute("symbol").value()}, {"m_FrameCount", m_Sway.size()}};
        for (const pugi::xml_node fill : m_Terrain.children("fill")) {
            std::vector<std::string> frames;
            for (const std::string_view sway : m_Sway) frames.push_back(Add(DrawFill(fill, sway)));
            // The weight repeats the names and not the sprites: weight 2 with frames a and b lists
            // a, b, a, b, which keeps each run of m_FrameCount names together.
            for (int copy = 0; copy < fill.attribute("weight").as_int(1); ++copy) {
                for (const std::string& frame : frames) entry["m_Fills"].push_back(frame);
            }
        }
        if (m_Bands.empty()) return entry;

        for (int corners = 1; corners <= kEdgeTileCount; ++corners) {
            // The frames of one corner mask stay together: with three sways, mask 5 takes the
            // entries 12 to 14.
            for (const std::string_view sway : m_Sway)
                entry["m_Edges"].push_back(Add(CutEdge(DrawFill(m_Terrain.child("fill"), sway), corners)));
        }
        return entry;
    }

private:
    Bitmap Draw(const std::string& shapes) const {
        return RasterizeSvg(
            fmt::format(R"(<svg width="{0}" height="{0}" viewBox="0 0 {0} {0}">{1}</svg>)", m_TileSize, shapes),
            Vec2i(RoundToInt(m_TileSize * m_Sprite.m_Scale)));
    }

    Bitmap DrawFill(pugi::xml_node fill, std::string_view sway) const {
        // The rectangle overlaps the tile by one unit on each side, so that its softened rim falls
        // outside. The base stays still while the sway shifts the fill sideways. The raw string
        // needs its svg delimiter because the transform contains a closing bracket followed by a
        // quote.
        return Draw(fmt::format(R"svg(<rect x="-1" y="-1" width="{0}" height="{0}" fill="{1}"/>{2}
                                      <g transform="translate({3} 0)" fill="none" stroke-linecap="round">{4}</g>)svg",
                                m_TileSize + 2, m_Terrain.attribute("color").value(), InnerXml(m_Terrain.child("base")),
                                sway, InnerXml(fill)));
    }

    Bitmap CutEdge(Bitmap tile, int corners) const {
        // The wobble is given in source units, while DepthAt counts in tiles.
        const float wobble = m_Terrain.attribute("wobble").as_float() / m_TileSize;
        const int side = tile.Size().x;
        for (int row = 0; row < side; ++row) {
            for (int column = 0; column < side; ++column) {
                const float depth =
                    DepthAt((Vec2(column, row) + 0.5f) / static_cast<float>(side), corners, wobble) * m_TileSize;
                Pixel& pixel = tile.At(column, row);
                // Adding 0.5 spreads the edge over one source unit: the amount is 0 at depth -0.5
                // and 1 at depth 0.5.
                pixel = Cover({}, pixel, depth + 0.5f);
                // The nearer side of the band decides. For a band from -2 to 1, depth 1.25 gives
                // -0.25 and so an amount of 0.25. Each band goes onto the result of those before
                // it, so their order counts.
                for (const Band& band : m_Bands)
                    pixel = Cover(pixel, band.m_Color, std::min(depth - band.m_From, band.m_To - depth) + 0.5f);
            }
        }
        return tile;
    }

    std::string Add(const Bitmap& tile) {
        // The count runs on through fills and edges but starts at 0 for each painter, so the
        // terrains of one file need different names.
        std::string path =
            fmt::format("{}/{}_{}", m_Import.AssetPath(), m_Terrain.attribute("name").value(), m_Count++);
        m_Import.AddSprite(path, tile, m_Sprite);
        return path;
    }

    Import& m_Import;
    pugi::xml_node m_Terrain;
    SpriteSettings m_Sprite;
    float m_TileSize;
    std::vector<std::string_view> m_Sway;
    std::vector<Band> m_Bands;
    int m_Count = 0;
};

void ImportTiles(Import& import) {
    // It must outlive the painters, whose nodes and sways point into it.
    const pugi::xml_document source = ParseXmlSource(import.File(), import.Colors().Apply(import.Text()));
    nlohmann::json set = {{"type", "TileSet"}};
    for (const pugi::xml_node terrain : source.document_element().children("terrain"))
        set["m_Terrains"].push_back(TerrainPainter(import, terrain).Paint());
    import.AddData(import.AssetPath(), set.dump());
}

REGISTER_IMPORTER(".tiles", ImportTiles);

}  // namespace
}  // namespace ebrin::pack
