#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/content/PackedAsset.h"
#include "engine/render/Bitmap.h"
#include "pack/art/SpriteSettings.h"

namespace ebrin::pack {

/// The kind of a sprite that still carries its own pixels. It never reaches a bundle.
inline constexpr char kLooseSpriteKind[] = "loose-sprite";

/// Trims the clear margins off a picture that has no border. The details change whenever the pixels do.
PackedAsset MakeLooseSprite(std::string path, const Bitmap& picture, const SpriteSettings& settings);

/// Loose sprites for which this is the same may share a texture.
std::string_view AtlasGroupOf(const PackedAsset& looseSprite);

/// Lays the loose sprites of one group out on textures whose paths begin with `texturePath`. Gives those and the
/// sprites.
std::vector<PackedAsset> BuildAtlas(std::span<const PackedAsset> looseSprites, const std::string& texturePath);

}  // namespace ebrin::pack
