#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Math.h"

namespace ebrin {

class DrawList;
class Sprite;

/// A mouse cursor that is drawn as part of the picture.
namespace Cursor {

/// `hotspot` is the pixel that points, from the sprite's top left corner. Null brings back the system's cursor.
void Set(AssetRef<Sprite> sprite, Vec2 hotspot = {});
const AssetRef<Sprite>& Current();

void Draw(DrawList& list, Vec2 position);

}  // namespace Cursor
}  // namespace ebrin
