/*
 * Draws an interface as one of the world's renderers, laying it out afresh each time just before
 * the walk needs its rectangles.
 */
#include "engine/ui/canvas/WorldCanvas.h"

#include "engine/scene/Register.h"
#include "engine/ui/canvas/CanvasWalk.h"
#include "engine/ui/layout/UiRect.h"

namespace ebrin {

REGISTER_COMPONENT(WorldCanvas);

Rect WorldCanvas::LocalBounds() const {
    return UiRect::Of(Object()).LocalRect();
}

void WorldCanvas::Draw(DrawList& list, const Affine& placement) {
    UiRect::Of(Object()).RebuildLayout();
    // The walk applies LocalToWorld to each object itself, so this object's own is taken out of
    // the placement, which leaves the way from world to screen.
    CanvasWalk::Draw(Object(), list, placement * Object().LocalToWorld().Inverse(), 1);
}

}  // namespace ebrin
