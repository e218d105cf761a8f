#pragma once

#include <string>

#include "engine/render/tiles/TileGrid.h"
#include "engine/render/world/Renderer.h"

namespace ebrin {

/// Ground written as rows of text. Its bottom left corner is on the object, and a cell is one unit wide. It is drawn
/// as a kept picture a little larger than what shows, so that the ground is drawn again only when the view leaves it.
class TileMap : public Renderer {
public:
    COMPONENT(TileMap, Renderer, m_Ground, m_Color)

    TileMap() : Renderer(SortingLayer::Ground) {}

    void SetGrid(TileGrid grid) { m_Ground = std::move(grid); }

    Rect LocalBounds() const override { return {{}, m_Ground.Size()}; }
    void Draw(DrawList& list, const Affine& placement) override;

private:
    TileGrid m_Ground;
    Color m_Color;
    /// The cells of the kept picture.
    Rect m_Kept;
};

}  // namespace ebrin
