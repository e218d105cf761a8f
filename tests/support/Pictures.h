#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/text/Font.h"

/// Small pictures written as text, top row first: R, G, B, W for white, '.' for clear or black, '?' for any other.
namespace ebrin::Pictures {

using Rows = std::vector<std::string>;

Bitmap FromRows(const Rows& rows);
Rows ToRows(const Bitmap& bitmap);

/// The whole picture as a sprite with its pivot at the bottom left, one pixel to a unit.
AssetRef<Sprite> SpriteOf(const Rows& rows, SpriteBorder border = {});

AssetRef<Font> SystemFont();

}  // namespace ebrin::Pictures
