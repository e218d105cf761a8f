#pragma once

#include "engine/navigation/NavMeshData.h"
#include "engine/scene/Component.h"
#include "engine/scene/format/PointList.h"

namespace ebrin {

/// Ground that the packer bakes into a map's mesh: an outline of points, or else a circle, or else a box.
class NavArea : public Component {
public:
    COMPONENT(NavArea, Component, m_Center, m_Size, m_Radius, m_Points)

    /// In the world.
    NavShape Shape() const;

private:
    virtual bool IsWalkable() const { return true; }

    Vec2 m_Center;
    Vec2 m_Size{1};
    float m_Radius = 0;
    PointList m_Points;
};

/// What is left out of that ground: a trunk, a house, a pond.
class NavBlocker : public NavArea {
public:
    COMPONENT(NavBlocker, NavArea)

private:
    bool IsWalkable() const override { return false; }
};

}  // namespace ebrin
