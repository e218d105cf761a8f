/*
 * Expands a map drawn as rows of characters into the XML of one scene object. Plan's constructor
 * parses the text and refuses input that the later steps could not handle; SceneSource then builds
 * a second document: the copied use elements, the tile map, the walkable area, its blockers and
 * the scattered things. Rows are read from the top, while positions count upwards from the bottom
 * row, one cell to a unit, and SymbolAt translates between the two. ExpandPlan runs both steps and
 * keeps nothing.
 */
#include "pack/land/Plan.h"

#include <map>
#include <random>
#include <vector>

#include <fmt/core.h>

#include "engine/core/Math.h"
#include "engine/core/Strings.h"
#include "pack/SourceError.h"
#include "pack/land/XmlSource.h"

namespace ebrin::pack {
namespace {

class Plan {
public:
    Plan(const std::string& file, const std::string& text)
        : m_Source(ParseXmlSource(file, text)),
          m_Root(m_Source.document_element()),
          m_Rows(Words(m_Root.child_value("rows"))) {
        // The offset counts in the text that was parsed, so it gives the right line only together
        // with that same text.
        const auto fail = [&](pugi::xml_node node, std::string_view message) {
            throw SourceError(file, LineAt(text, node.offset_debug()), message);
        };
        if (m_Rows.empty()) fail(m_Root, "a plan needs rows");
        m_Size = {m_Rows.front().size(), m_Rows.size()};
        for (const std::string_view row : m_Rows) {
            if (row.size() != m_Rows.front().size()) fail(m_Root.child("rows"), "the rows differ in length");
        }
        // Only the first character of a symbol counts, and a later key for the same character
        // replaces an earlier one.
        for (const pugi::xml_node key : m_Root.children("key")) m_Keys[*key.attribute("symbol").value()] = key;
        for (const pugi::xml_node scatter : m_Root.children("scatter")) {
            // The negated comparison also refuses NaN. A distance of zero would keep Scatter's
            // loops from ending, and an empty list of choices would make it divide by zero.
            if (!(scatter.attribute("every").as_float() > 0) || !scatter.first_child())
                fail(scatter, "a scatter needs a distance (every) and something to place");
        }
    }

    std::string SceneSource() const {
        pugi::xml_document scene;
        pugi::xml_node land = scene.append_child("object");
        land.append_attribute("name") = "Land";
        land.append_attribute("position") = m_Root.attribute("origin").as_string("0 0");
        for (const pugi::xml_node use : m_Root.children("use")) land.append_copy(use);
        AddTiles(land);
        AddBox(land, "NavArea", {{}, m_Size});
        for (int y = 0; y < m_Size.y; ++y) AddBlockers(land, y);
        for (const pugi::xml_node scatter : m_Root.children("scatter")) Scatter(land, scatter);
        return InnerXml(scene);
    }

private:
    static void SetPoint(pugi::xml_node node, const char* attribute, Vec2 point) {
        node.append_attribute(attribute) = fmt::format("{:.2f} {:.2f}", point.x, point.y).c_str();
    }

    static void AddBox(pugi::xml_node land, const char* component, const Rect& box) {
        const pugi::xml_node area = land.append_child("object").append_child(component);
        SetPoint(area, "center", box.Center());
        SetPoint(area, "size", box.Size());
    }

    // The last row is y 0: with three rows, y 0 reads m_Rows[2] and y 2 reads m_Rows[0]. Callers
    // keep both coordinates within m_Size.
    char SymbolAt(int x, int y) const { return m_Rows[m_Size.y - 1 - y][x]; }

    /// An empty attribute for a symbol without a key.
    pugi::xml_attribute KeySays(char symbol, const char* attribute) const {
        const auto key = m_Keys.find(symbol);
        return key == m_Keys.end() ? pugi::xml_attribute() : key->second.attribute(attribute);
    }

    void AddTiles(pugi::xml_node land) const {
        std::string rows;
        for (const std::string_view row : m_Rows) {
            for (const char symbol : row) {
                const pugi::xml_attribute ground = KeySays(symbol, "ground");
                // A symbol whose key names no ground goes into the tile map as itself.
                rows += ground ? *ground.value() : symbol;
            }
            rows += ' ';
        }
        pugi::xml_node ground = land.append_child("TileMap").append_child("ground");
        ground.append_attribute("set") = m_Root.attribute("tiles").value();
        ground.append_child("rows").text() = rows.c_str();
    }

    void AddBlockers(pugi::xml_node land, int y) const {
        for (int x = 0; x < m_Size.x; ++x) {
            const int first = x;
            while (x < m_Size.x && KeySays(SymbolAt(x, y), "blocked").as_bool()) ++x;
            // A run of blocked cells in one row becomes one box. With cells 2 to 4 blocked in row
            // 1, first is 2 and x stops at 5, so the box reaches from (2, 1) to (5, 2). The loop's
            // own ++x then passes over cell 5, which is already known to be free.
            if (x > first) AddBox(land, "NavBlocker", {Vec2(first, y), Vec2(x, y + 1)});
        }
    }

    /// On a loosened honeycomb, which looks unplanned and leaves neither heaps nor holes.
    void Scatter(pugi::xml_node land, pugi::xml_node scatter) const {
        constexpr float kLooseness = 0.6f;
        const std::string_view symbols = scatter.attribute("on").value();
        const float step = scatter.attribute("every").as_float();
        const std::vector<pugi::xml_node> choices(scatter.begin(), scatter.end());
        // The standard fixes this engine's numbers, but not those of its distributions.
        std::mt19937 random(choices.size());
        // Gives a shift between -0.3 and 0.3 of a step. The seed is the number of choices, so the
        // same plan gives the same places on each run.
        const auto stray = [&] {
            return (static_cast<float>(random()) / static_cast<float>(std::mt19937::max()) - 0.5f) * kLooseness;
        };

        for (int row = 0; row * step < m_Size.y; ++row) {
            for (int column = 0; column * step < m_Size.x; ++column) {
                // Odd rows move by half a step: with a step of 2, row 1 and column 3 give (7, 2)
                // before the strays. The braces matter, since they fix that x takes its random
                // number before y.
                const Vec2 place = Vec2{column + row % 2 * 0.5f + stray(), row + stray()} * step;
                // Drawn before the tests below, so that each place uses up three numbers whether
                // or not it is filled, and changing one symbol of the map leaves the other places
                // as they were.
                const pugi::xml_node choice = choices[random() % choices.size()];
                const Vec2i cell(FloorToInt(place.x), FloorToInt(place.y));
                // The shift of odd rows and the strays can carry a place off the map, where
                // SymbolAt must not look.
                if (cell != glm::clamp(cell, Vec2i(0), m_Size - 1)) continue;
                if (symbols.find(SymbolAt(cell.x, cell.y)) != symbols.npos)
                    SetPoint(land.append_copy(choice), "position", place);
            }
        }
    }

    // m_Root, m_Keys and the views in m_Rows point into this document, so it is declared first, to
    // be parsed before they are set.
    pugi::xml_document m_Source;
    pugi::xml_node m_Root;
    std::vector<std::string_view> m_Rows;
    Vec2i m_Size;
    std::map<char, pugi::xml_node> m_Keys;
};

}  // namespace

std::string ExpandPlan(const std::string& file, const std::string& text) {
    return Plan(file, text).SceneSource();
}

}  // namespace ebrin::pack
