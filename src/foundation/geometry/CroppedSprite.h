#pragma once

#include "engine/render/Sprite.h"

namespace ebrin::Utils {

/// A part of a sprite, in pixels from its bottom left corner: centred, at one pixel to a unit. Null for null.
inline AssetRef<Sprite> GetCroppedSprite(const AssetRef<Sprite>& sprite, float x, float y, float width, float height) {
    return sprite ? sprite->SubSprite(Rect::FromSize({x, y}, {width, height}), Vec2(0.5f), 1) : nullptr;
}

}  // namespace ebrin::Utils
