#include "engine/content/Bundle.h"

#include <fmt/core.h>

#include "engine/content/AssetDecoder.h"
#include "engine/content/BundleArchive.h"
#include "engine/content/PackedSprite.h"

namespace ebrin {
namespace {

bool IsAtlas(const IndexEntry& indexed) {
    return indexed.m_Kind == AssetKind::kTexture && indexed.m_Path.starts_with(PackedSprite::kTextureFolder);
}

}  // namespace

Bundle::Bundle(std::string name, std::shared_ptr<const BundleArchive> archive, AssetSource& references)
    : m_Name(std::move(name)), m_Archive(std::move(archive)), m_References(references) {
    for (const IndexEntry& indexed : m_Archive->Index()) {
        if (indexed.m_Kind != AssetKind::kElsewhere) m_Slots[indexed.m_Path].m_Indexed = &indexed;
    }
}

AssetRef<Asset> Bundle::Load(std::string_view path) {
    const auto found = m_Slots.find(path);
    if (found == m_Slots.end()) return nullptr;

    Slot& slot = found->second;
    try {
        if (!slot.m_Asset) DecodeIndexedAsset(*slot.m_Indexed, m_Archive, *this, slot.m_Asset);
    } catch (const std::exception& fault) {
        throw BundleError(fmt::format("Cannot load {}: {}", path, fault.what()));
    }
    return slot.m_Asset;
}

void Bundle::ShareDecodedTextures(const Bundle& other) {
    for (const auto& [path, theirs] : other.m_Slots) {
        if (!theirs.m_Asset || !IsAtlas(*theirs.m_Indexed)) continue;
        const auto mine = m_Slots.find(path);
        if (mine != m_Slots.end() && !mine->second.m_Asset && IsAtlas(*mine->second.m_Indexed))
            mine->second.m_Asset = theirs.m_Asset;
    }
}

void Bundle::ShareDecodedFonts(const Bundle& other) {
    for (auto& [path, mine] : m_Slots) {
        if (mine.m_Asset || mine.m_Indexed->m_Kind != AssetKind::kFont) continue;
        const auto theirs = other.m_Slots.find(path);
        if (theirs != other.m_Slots.end() && theirs->second.m_Asset &&
            theirs->second.m_Indexed->m_Kind == AssetKind::kFont &&
            m_Archive->HoldsTheSame(*mine.m_Indexed, *other.m_Archive))
            mine.m_Asset = theirs->second.m_Asset;
    }
}

std::vector<std::string> Bundle::ListedPaths() const {
    std::vector<std::string> paths;
    for (const IndexEntry& indexed : m_Archive->Index()) {
        if (indexed.m_Listed) paths.emplace_back(indexed.m_Path);
    }
    return paths;
}

std::vector<AssetRef<Asset>> Bundle::LoadAll() {
    std::vector<AssetRef<Asset>> assets;
    for (const std::string& path : ListedPaths()) {
        assets.push_back(FindAsset(path));
        if (!assets.back()) throw BundleError(fmt::format("No open bundle holds {}, which {} lists", path, m_Name));
    }
    return assets;
}

AssetRef<Asset> Bundle::FindAsset(std::string_view path) {
    return Contains(path) ? Load(path) : m_References.FindAsset(path);
}

std::string Bundle::ReadScene(std::string_view path) {
    return m_Archive->Read(*m_Slots.at(path).m_Indexed).m_Bytes;
}

std::vector<std::string> Bundle::ScenePaths() const {
    std::vector<std::string> paths;
    for (const IndexEntry& indexed : m_Archive->Index()) {
        if (indexed.m_Kind == AssetKind::kScene) paths.emplace_back(indexed.m_Path);
    }
    return paths;
}

}  // namespace ebrin
