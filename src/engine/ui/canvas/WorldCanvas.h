#pragma once

#include "engine/render/world/Renderer.h"

namespace ebrin {

/// An interface that stands in the world, in its object's rectangle; the object's scale makes world units of it.
/// It is laid out only while a camera sees it, and does not take the pointer.
class WorldCanvas : public Renderer {
public:
    COMPONENT(WorldCanvas, Renderer)

    WorldCanvas() : Renderer(SortingLayer::Bars) {}

    Rect LocalBounds() const override;
    void Draw(DrawList& list, const Affine& placement) override;
};

}  // namespace ebrin
