#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace ebrin {

class BindContext;
struct DataNode;

/// Points that content writes between commas: "0 0, 4 0, 4 2.5".
struct PointList : std::vector<Vec2> {
    void Bind(const DataNode& node, BindContext& context);
};

}  // namespace ebrin
