#pragma once

#include <memory>

#include "engine/content/PackedAsset.h"
#include "engine/core/Asset.h"
#include "engine/core/Macros.h"

/// Says how a kind of packed asset is read. A decoder throws on bad input.
///
///     REGISTER_DECODER("sound", [](const PackedAsset& packed, AssetSource&) -> AssetRef<Asset> { ... });
#define REGISTER_DECODER(kind, ...) EBRIN_AT_START_UP(::ebrin::RegisterDecoder(kind, __VA_ARGS__))

namespace ebrin {

class BundleArchive;

using AssetDecoder = AssetRef<Asset> (*)(const PackedAsset& packed, AssetSource& assets);

void RegisterDecoder(std::string kind, AssetDecoder decoder);

/// Turns `packed` into a named asset, left in `slot`. A data asset or a template is there before its fields are read,
/// so that a reference which leads back to it finds it. When this throws, `slot` is empty.
void DecodeAsset(const PackedAsset& packed, AssetSource& assets, AssetRef<Asset>& slot);

/// The same for an asset of the archive's index. A texture is read from the archive only when its pixels are wanted,
/// and a sound again whenever it is decoded; both keep the archive for that.
void DecodeIndexedAsset(const IndexEntry& indexed, const std::shared_ptr<const BundleArchive>& archive,
                        AssetSource& assets, AssetRef<Asset>& slot);

}  // namespace ebrin
