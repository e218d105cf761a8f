/*
 * Replaces the list with one Vec2 for each comma-separated piece of the text, bound in order.
 */
#include "engine/scene/format/PointList.h"

#include "engine/scene/format/Bind.h"

namespace ebrin {

void PointList::Bind(const DataNode& node, BindContext& context) {
    clear();
    for (const std::string_view point : Split(node.m_Text, ',')) {
        ebrin::Bind(emplace_back(), {.m_Text = std::string(point)}, context);
    }
}

}  // namespace ebrin
