/*
 * Holds the current cursor sprite and its hotspot in two globals that Set replaces together, and
 * that a process reset clears through Set.
 */
#include "engine/render/Cursor.h"

#include "engine/core/ProcessState.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

namespace ebrin {
namespace {

AssetRef<Sprite> cursorSprite;
Vec2 cursorHotspot;

ON_PROCESS_RESET(Cursor::Set(nullptr));

}  // namespace

void Cursor::Set(AssetRef<Sprite> sprite, Vec2 hotspot) {
    cursorSprite = std::move(sprite);
    cursorHotspot = hotspot;
}

const AssetRef<Sprite>& Cursor::Current() {
    return cursorSprite;
}

void Cursor::Draw(DrawList& list, Vec2 position) {
    if (!cursorSprite) return;
    const Vec2 size = cursorSprite->PixelSize();
    // The hotspot counts down from the top, but y goes up: with a sprite 32 high and a hotspot of
    // (4, 6), the rectangle starts 4 left of and 26 below `position`.
    list.AddSprite(*cursorSprite, Rect::FromSize(position - Vec2(cursorHotspot.x, size.y - cursorHotspot.y), size), {});
}

}  // namespace ebrin
