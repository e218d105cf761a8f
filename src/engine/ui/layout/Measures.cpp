/*
 * Reads edges and anchors from their written form. Both use ReadCorners, which makes four numbers
 * in the order left, bottom, right, top, but an anchor is looked up by name first. Fractions start
 * at the bottom left, so a y of 1 is the top.
 */
#include "engine/ui/layout/Measures.h"

#include "engine/scene/format/Bind.h"

namespace ebrin {
namespace {

struct NamedAnchor {
    std::string_view m_Name;
    Anchor m_Anchor;
};

const NamedAnchor kNamedAnchors[] = {
    {"top-left", Anchor::At({0, 1})},     {"top", Anchor::At({0.5f, 1})},
    {"top-right", Anchor::At({1, 1})},    {"left", Anchor::At({0, 0.5f})},
    {"center", Anchor::At({0.5f, 0.5f})}, {"right", Anchor::At({1, 0.5f})},
    {"bottom-left", Anchor::At({0, 0})},  {"bottom", Anchor::At({0.5f, 0})},
    {"bottom-right", Anchor::At({1, 0})}, {"fill", Anchor::Fill()},
    {"fill-x", {{0, 0.5f}, {1, 0.5f}}},   {"fill-y", {{0.5f, 0}, {0.5f, 1}}},
    {"fill-top", {{0, 1}, {1, 1}}},       {"fill-bottom", {{0, 0}, {1, 0}}},
    {"fill-left", {{0, 0}, {0, 1}}},      {"fill-right", {{1, 0}, {1, 1}}},
};

/// One, two or four numbers, repeated until there are four.
Rect ReadCorners(const DataNode& node, BindContext& context) {
    std::vector<float> numbers;
    Bind(numbers, node, context);
    const std::size_t count = numbers.size();
    if (count != 1 && count != 2 && count != 4) detail::RefuseValue(node, "one, two or four numbers");
    // The modulo repeats what was given: "4 8" becomes 4, 8, 4, 8, and a single 4 serves all four
    // sides.
    return {{numbers[0], numbers[1 % count]}, {numbers[2 % count], numbers[3 % count]}};
}

}  // namespace

void Edges::Bind(const DataNode& node, BindContext& context) {
    const Rect sides = ReadCorners(node, context);
    *this = {sides.m_Min, sides.m_Max};
}

void Anchor::Bind(const DataNode& node, BindContext& context) {
    for (const NamedAnchor& named : kNamedAnchors) {
        if (named.m_Name != node.m_Text) continue;
        *this = named.m_Anchor;
        return;
    }
    // A single word that matched no name stops here, so a lone number is refused as an anchor
    // although ReadCorners would accept it.
    if (Words(node.m_Text).size() < 2) detail::RefuseValue(node, "the name of an anchor");
    const Rect corners = ReadCorners(node, context);
    *this = {corners.m_Min, corners.m_Max};
}

}  // namespace ebrin
