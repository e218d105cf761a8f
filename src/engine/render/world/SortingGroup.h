#pragma once

#include "engine/render/world/Renderer.h"

namespace ebrin {

/// Keeps the parts of a figure together. The renderers under it that are on its sorting layer are sorted among the
/// others as one, at this object's place; their own orders only count among themselves. Those on other layers, such
/// as a shadow or a name, are not affected, and a group further down takes its renderers out of this one.
class SortingGroup : public Component {
public:
    COMPONENT(SortingGroup, Component, m_SortingLayer, m_SortingOrder)

    SortingLayer m_SortingLayer = SortingLayer::Default;
    int m_SortingOrder = 0;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace ebrin
