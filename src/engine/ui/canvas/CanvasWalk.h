#pragma once

#include "engine/core/Math.h"

namespace ebrin {

class DrawList;
class SceneObject;

/// The two walks over a laid-out hierarchy. Both leave out the canvases nested in it.
namespace CanvasWalk {

/// `view` leads from the world to screen pixels.
void Draw(SceneObject& top, DrawList& list, const Affine& view, float alpha);

/// The foremost object that takes the pointer at a point of the world, or null.
SceneObject* Pick(SceneObject& top, Vec2 point);

}  // namespace CanvasWalk
}  // namespace ebrin
