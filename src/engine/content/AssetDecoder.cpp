/*
 * Turns the entries of a bundle into assets by their kind. DecodeIndexedAsset gives textures and
 * sounds a loader that goes back to the archive later, and reads anything else whole for
 * DecodeAsset. That one handles data and templates itself and looks up the other kinds in a table
 * filled at start-up. References met on the way are resolved through the AssetSource, which may
 * come back into this code for another asset.
 */
#include "engine/content/AssetDecoder.h"

#include <map>

#include "engine/audio/AudioClip.h"
#include "engine/content/BundleArchive.h"
#include "engine/content/BundleEntryReader.h"
#include "engine/content/BundleManifest.h"
#include "engine/content/PackedSprite.h"
#include "engine/render/Texture.h"
#include "engine/render/text/Font.h"
#include "engine/scene/Template.h"
#include "engine/scene/format/AssetType.h"

namespace ebrin {
namespace {

std::map<std::string, AssetDecoder>& Decoders() {
    // A local static is built at first use, so a decoder registered at start-up from another
    // source file finds the map whatever the order of initialisation.
    static std::map<std::string, AssetDecoder> decoders;
    return decoders;
}

std::vector<std::uint8_t> BytesOf(const PackedAsset& packed) {
    return {packed.m_Bytes.begin(), packed.m_Bytes.end()};
}

TextureFilter FilterOf(const IndexEntry& indexed) {
    // Details that name no filter give Linear rather than an error.
    return EnumFromName<TextureFilter>(indexed.m_Details).value_or(TextureFilter::Linear);
}

AssetRef<Asset> DecodeTexture(const PackedAsset& packed, AssetSource&) {
    return Texture::FromPng(BytesOf(packed), FilterOf(packed));
}

AssetRef<Asset> DecodeTextureLater(const IndexEntry& indexed, std::shared_ptr<const BundleArchive> archive) {
    // Must come before the archive is moved into the lambda below. That lambda owns the archive
    // and a copy of the entry, so the pixels can still be read after the caller has let go of
    // both.
    const std::string start = archive->ReadStart(indexed, Bitmap::kPngSizeBytes);
    return Texture::FromPngReader(
        {reinterpret_cast<const std::uint8_t*>(start.data()), start.size()},
        [archive = std::move(archive), indexed] { return BytesOf(archive->Read(indexed)); }, FilterOf(indexed));
}

AssetRef<Asset> DecodeSoundLater(const IndexEntry& indexed, const std::shared_ptr<const BundleArchive>& archive) {
    const std::string start = archive->ReadStart(indexed, AudioClip::kFormatBytes);
    auto open = [archive, indexed] {
        // Each opening gets a reader of its own, which the stream's callback keeps alive.
        const auto reader = std::make_shared<BundleEntryReader>(archive, indexed);
        return AudioClip::Stream{reader->Size(), [reader](std::uint64_t offset, std::span<char> bytes) {
                                     return reader->ReadAt(offset, bytes);
                                 }};
    };
    return std::make_shared<AudioClip>([archive, indexed] { return archive->Read(indexed).m_Bytes; }, start,
                                       std::move(open));
}

AssetRef<Asset> DecodeSprite(const PackedAsset& packed, AssetSource& assets) {
    const PackedSprite sprite = PackedSprite::Parse(packed.m_Details);
    // A sprite that named another sprite could name itself.
    auto texture = sprite.m_TexturePath.starts_with(PackedSprite::kTextureFolder) &&
                           !packed.m_Path.starts_with(PackedSprite::kTextureFolder)
                       ? std::dynamic_pointer_cast<Texture>(assets.FindAsset(sprite.m_TexturePath))
                       : nullptr;
    // Reached with a texture path outside the folder, a sprite that itself lies in it, a path that
    // is not found, or an asset that is no Texture.
    if (!texture) throw BundleError("The sprite has no texture");
    return Sprite::Create(std::move(texture), sprite.m_Cut);
}

AssetRef<Asset> DecodeFont(const PackedAsset& packed, AssetSource&) {
    return Font::FromBytes(BytesOf(packed));
}

AssetRef<Asset> DecodeManifest(const PackedAsset& packed, AssetSource&) {
    return std::make_shared<BundleManifest>(BundleManifest::Parse(packed.m_Bytes));
}

REGISTER_DECODER(AssetKind::kTexture, DecodeTexture);
REGISTER_DECODER(AssetKind::kSprite, DecodeSprite);
REGISTER_DECODER(AssetKind::kFont, DecodeFont);
REGISTER_DECODER(AssetKind::kManifest, DecodeManifest);

void FillSlot(AssetRef<Asset>& slot, AssetRef<Asset> asset, const IndexEntry& indexed) {
    asset->SetName(std::string(LastPathPart(indexed.m_Path)));
    slot = std::move(asset);
}

void DecodeData(const PackedAsset& packed, AssetSource& assets, AssetRef<Asset>& slot) {
    DataNode fields = DataNode::FromJson(packed.m_Bytes);
    const auto typeName = std::ranges::find(fields.m_Children, "type", &DataNode::m_Name);
    if (typeName == fields.m_Children.end()) throw ContentError("it has no \"type\"");
    const AssetType* type = AssetType::Find(typeName->m_Text);
    if (!type) throw ContentError("unknown type " + typeName->m_Text);
    // Taken out so that the binding sees only the type's own fields. The erase invalidates
    // typeName, so its text is used before this.
    fields.m_Children.erase(typeName);

    FillSlot(slot, type->m_Create(), packed);
    BindContext context(assets);
    type->m_Bind(*slot, fields, context);
}

}  // namespace

void DecodeIndexedAsset(const IndexEntry& indexed, const std::shared_ptr<const BundleArchive>& archive,
                        AssetSource& assets, AssetRef<Asset>& slot) {
    // Neither of these two kinds passes through DecodeAsset's catch. The slot is assigned only
    // once the decoder has returned, so a throw leaves it as it was.
    if (indexed.m_Kind == AssetKind::kTexture) return FillSlot(slot, DecodeTextureLater(indexed, archive), indexed);
    if (indexed.m_Kind == AudioClip::kPackedKind) return FillSlot(slot, DecodeSoundLater(indexed, archive), indexed);
    DecodeAsset(archive->Read(indexed), assets, slot);
}

void RegisterDecoder(std::string kind, AssetDecoder decoder) {
    // A second decoder for a kind replaces the first.
    Decoders()[std::move(kind)] = decoder;
}

void DecodeAsset(const PackedAsset& packed, AssetSource& assets, AssetRef<Asset>& slot) try {
    if (packed.m_Kind == AssetKind::kData) {
        DecodeData(packed, assets, slot);
    } else if (packed.m_Kind == AssetKind::kTemplate) {
        FillSlot(slot, std::make_shared<Template>(), packed);
        static_cast<Template&>(*slot).Load(packed.m_Bytes, assets);
    } else if (const auto decoder = Decoders().find(packed.m_Kind); decoder != Decoders().end()) {
        FillSlot(slot, decoder->second(packed, assets), packed);
    } else {
        throw BundleError("a " + packed.m_Kind + " cannot be used as an asset");
    }
} catch (...) {
    // Data and templates are in the slot before they are read. Left there after a failure, a
    // half-read one would be given out as loaded by the next Bundle::Load.
    slot = nullptr;
    throw;
}

}  // namespace ebrin
