/*
 * Draws the scenes of a map as one small sprite. ImportChart expands each scene and passes it to
 * Gather, which walks the objects, paints ground at once and only notes down the decor. Finish
 * then sorts the decor, lays it over the ground and tears the edge, so it comes once, after the
 * last Gather. Places are in map units with y upwards until PixelAt turns them into pixels.
 */
#include <algorithm>
#include <map>
#include <sstream>

#include <fmt/core.h>

#include "engine/core/Strings.h"
#include "pack/Import.h"
#include "pack/art/Cover.h"
#include "pack/art/Svg.h"
#include "pack/importers/SceneImporter.h"
#include "pack/importers/SvgImporter.h"
#include "pack/land/XmlSource.h"

namespace ebrin::pack {
namespace {

/// A small picture of a map, drawn from its scenes, that ends in a ragged edge.
class Chart {
public:
    Chart(Import& import, const Rect& area, const SpriteSettings& sprite)
        : m_Import(import),
          m_Area(area),
          m_Scale(sprite.m_Scale),
          m_PixelsPerUnit(sprite.m_Scale * sprite.m_UnitsPerWorldUnit),
          m_Picture(Vec2i(area.Size() * m_PixelsPerUnit)) {}

    /// Of an expanded scene. What is scaled is a flame or a glow, which no chart shows.
    void Gather(pugi::xml_node object, Vec2 position) {
        // Returning here leaves out the object's children as well.
        if (object.attribute("scale") || !object.attribute("active").as_bool(true)) return;
        Vec2 offset;
        std::istringstream(object.attribute("position").value()) >> offset.x >> offset.y;
        // Positions are relative to the parent: a child at 1 2 in an object at 4 0 lies at 5 2.
        position += offset;

        if (const pugi::xml_node ground = object.child("TileMap").child("ground")) DrawGround(ground, position);
        const pugi::xml_node renderer = object.child("SpriteRenderer");
        const std::string_view sprite = renderer.attribute("sprite").value();
        const std::string_view layer = renderer.attribute("sortingLayer").value();
        if (sprite.starts_with("decor/") && layer != "Effects")
            m_Pieces.push_back({std::string(sprite), position, layer.empty()});
        for (const pugi::xml_node child : object.children("object")) Gather(child, position);
    }

    Bitmap Finish() {
        // Pieces with a sorting layer come first and so lie beneath those that stand. Within each
        // group the higher y goes first: of pieces at y 5 and y 2, the one at 2 is laid last and
        // covers the other. Ties keep the order of gathering.
        std::ranges::stable_sort(m_Pieces, {},
                                 [](const Piece& piece) { return std::pair(piece.m_Stands, -piece.m_Position.y); });
        for (const Piece& piece : m_Pieces) {
            const SvgDrawing& drawing = DrawingOf(piece.m_Sprite);
            // Puts the drawing's origin, not its corner, on the piece's place: pixel (100, 50)
            // with origin (32, 16) gives the corner (68, 34).
            Lay(drawing.m_Picture, Vec2i(glm::round(PixelAt(piece.m_Position) - drawing.m_Origin)));
        }
        TearEdge();
        return m_Picture;
    }

private:
    struct Piece {
        std::string m_Sprite;
        Vec2 m_Position;
        bool m_Stands = false;
    };

    Vec2 PixelAt(Vec2 point) const {
        // Rows count downwards, so y is flipped. With the area -34 -23 38 23 and 8 pixels for a
        // unit, the map's origin falls on pixel (272, 184).
        return Vec2(point.x - m_Area.m_Min.x, m_Area.m_Max.y - point.y) * m_PixelsPerUnit;
    }

    /// Each run of cells is a thick line with round ends, in its terrain's plain colour.
    void DrawGround(pugi::xml_node ground, Vec2 origin) {
        const std::string file = fmt::format("{}.tiles", ground.attribute("set").value());
        const pugi::xml_document tiles = ParseXmlSource(file, m_Import.Colors().Apply(m_Import.Read(file)));
        const std::vector<std::string_view> rows = Words(ground.child_value("rows"));
        std::string shapes;
        for (const pugi::xml_node terrain : tiles.document_element().children("terrain")) {
            const char symbol = *terrain.attribute("symbol").value();
            std::string lines;
            for (int y = 0; const std::string_view row : rows) {
                // Finds the runs of one symbol: in the row "aabba", the runs of a are cells 0 to 1
                // and cell 4.
                for (std::size_t first = 0, end = 0; (first = row.find(symbol, end)) != row.npos;) {
                    end = std::min(row.find_first_not_of(symbol, first), row.size());
                    // The line goes from the middle of the first cell to that of the last. The
                    // extra .01 gives a run of one cell some length: cell 4 becomes "M4.5
                    // 0.5H4.51" in row 0.
                    lines += fmt::format("M{}.5 {}.5H{}.51", first, y, end - 1);
                }
                ++y;
            }
            // At a width of 1.5 a line reaches a quarter of a cell into its neighbours, so
            // terrains listed later overlap earlier ones.
            shapes += fmt::format(R"(<path d="{}" stroke="{}"/>)", lines, terrain.attribute("color").value());
        }

        const Vec2i size = m_Picture.Size();
        // The tile map's origin is its lower left corner, while the first row is the top one.
        const Vec2 corner = PixelAt(origin + Vec2(0, rows.size()));
        // This replaces the whole picture, which is why decor waits in m_Pieces until Finish.
        m_Picture = RasterizeSvg(fmt::format(R"svg(<svg width="{}" height="{}"><g transform="translate({} {}) scale({})"
                                                   fill="none" stroke-width="1.5" stroke-linecap="round">{}</g></svg>)svg",
                                             size.x, size.y, corner.x, corner.y, m_PixelsPerUnit, shapes),
                                 size);
    }

    const SvgDrawing& DrawingOf(const std::string& sprite) {
        const auto [entry, isNew] = m_Drawings.try_emplace(sprite);
        // A sprite's path is its sheet's path plus the symbol's id: "decor/trees/oak" is the
        // symbol "oak" of decor/trees.svg.
        const std::size_t slash = sprite.rfind('/');
        if (isNew)
            entry->second =
                DrawSvgSymbol(m_Import, sprite.substr(0, slash) + ".svg", sprite.substr(slash + 1), m_Scale);
        return entry->second;
    }

    void Lay(const Bitmap& drawing, Vec2i corner) {
        // Clips the drawing to the picture. A corner at (-3, 2) starts at column 3 and row 0; for
        // a drawing wholly outside, a range is empty and nothing is laid.
        const Vec2i first = glm::max(-corner, 0);
        const Vec2i end = glm::min(drawing.Size(), m_Picture.Size() - corner);
        for (int row = first.y; row < end.y; ++row) {
            for (int column = first.x; column < end.x; ++column) {
                const Pixel top = drawing.At(column, row);
                if (top.a == 0) continue;
                Pixel& pixel = m_Picture.At(corner.x + column, corner.y + row);
                pixel = Cover(pixel, top);
            }
        }
    }

    void TearEdge() {
        // The tear is at most 3 + 1.5 + 1 = 5.5 pixels deep and the paper is 6 wide, so 12 covers
        // both. It has to grow with them.
        constexpr int kRim = 12;
        constexpr float kPaperWidth = 6;
        const Pixel paper = Pixel::From(m_Import.Colors().Get("$cream-dark"));
        const Vec2i size = m_Picture.Size();
        for (int row = 0; row < size.y; ++row) {
            const int fromEnds = std::min(row, size.y - 1 - row);
            for (int column = 0; column < size.x; ++column) {
                // Skips the untouched middle: in a picture 100 wide, column 12 jumps to 88. The
                // max stops a narrow one from jumping back, which would never end: at width 20 it
                // stays at 12 instead of going to 8.
                if (column == kRim && fromEnds >= kRim) column = std::max(kRim, size.x - kRim);
                const float along = column + row;
                const float tear = 3 + 1.5f * std::sin(along / 13) + std::sin(along / 5);
                // Distance from the nearest edge, less the tear; below zero the pixel lies beyond
                // the torn edge.
                const float depth = std::min({fromEnds, column, size.x - 1 - column}) - tear;
                Pixel& pixel = m_Picture.At(column, row);
                // Paper goes on first and the tear is applied to the result, so that it cuts paper
                // and map alike.
                pixel = Cover({}, Cover(pixel, paper, kPaperWidth - depth), depth);
            }
        }
    }

    Import& m_Import;
    Rect m_Area;
    float m_Scale;
    float m_PixelsPerUnit;
    // Sized from the members above, which must therefore be declared first.
    Bitmap m_Picture;
    std::vector<Piece> m_Pieces;
    std::map<std::string, SvgDrawing> m_Drawings;
};

/// Makes a sprite whose pivot is the map's origin, so that it lies in the map's own coordinates:
///
///     scenes = scenes/map1.xml scenes/map1/farm.xml
///     area = -34 -23 38 23
void ImportChart(Import& import) {
    Settings settings = import.FolderSettings();
    settings.Read(import.Text(), import.File());
    const std::vector<float> edges = settings.Numbers("area");
    // Also keeps the division for the pivot from meeting a zero.
    if (edges.size() != 4 || edges[2] <= edges[0] || edges[3] <= edges[1])
        throw std::runtime_error("a chart needs an area: left, bottom, right and top");
    const Rect area{{edges[0], edges[1]}, {edges[2], edges[3]}};
    SpriteSettings sprite = SpriteSettings::From(settings);
    // The pivot is a fraction of the area: for -34 -23 38 23 it is 34/72 and 23/46, about (0.47,
    // 0.5).
    sprite.m_Pivot = -area.m_Min / area.Size();

    Chart chart(import, area, sprite);
    // Kept in a variable because the names are views into it.
    const std::string scenes = settings.Text("scenes");
    for (const std::string_view name : Words(scenes)) {
        const std::string scene(name);
        // The parsed document lasts only for this statement, so Gather has to copy what it keeps.
        chart.Gather(ParseXmlSource(scene, ExpandSceneFile(import, scene)).document_element(), {});
    }
    import.AddSprite(import.AssetPath(), chart.Finish(), sprite);
}

REGISTER_IMPORTER(".chart", ImportChart);

}  // namespace
}  // namespace ebrin::pack
