/*
 * Looks up assets by path in a sorted list of slots, decodes each on first use and keeps it in its
 * slot. The list is built once from the archive's index and does not change length afterwards, so
 * slot pointers stay valid while a decode calls back into FindAsset for what the asset refers to.
 * Paths stored here are loaded here, and the rest go to m_References. Bundles can also share
 * decoded atlases and fonts, which fill only slots that are still empty.
 */
#include "engine/content/Bundle.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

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
    const auto& index = m_Archive->Index();
    // Backwards, so that where a path is indexed twice its last entry is the one kept.
    for (auto indexed = index.rbegin(); indexed != index.rend(); ++indexed) {
        if (indexed->m_Kind != AssetKind::kElsewhere) m_Slots.push_back({.m_Indexed = &*indexed});
    }
    // The stable sort leaves later entries first among equals, and unique keeps the first of a
    // run: entries a1, b, a2 are collected as a2, b, a1, sorted to a2, a1, b, and cut to a2, b.
    std::ranges::stable_sort(m_Slots, {}, &Slot::Path);
    const auto samePath = [](const Slot& one, const Slot& other) { return one.Path() == other.Path(); };
    m_Slots.erase(std::unique(m_Slots.begin(), m_Slots.end(), samePath), m_Slots.end());
    m_Slots.shrink_to_fit();
}

Bundle::Slot* Bundle::Find(std::string_view path) {
    return const_cast<Slot*>(std::as_const(*this).Find(path));
}

const Bundle::Slot* Bundle::Find(std::string_view path) const {
    const auto found = std::ranges::lower_bound(m_Slots, path, {}, &Slot::Path);
    return found != m_Slots.end() && found->Path() == path ? &*found : nullptr;
}

std::string_view Bundle::KindOf(std::string_view path) const {
    const Slot* const slot = Find(path);
    return slot ? slot->m_Indexed->m_Kind : std::string_view();
}

AssetRef<Asset> Bundle::Load(std::string_view path) {
    Slot* const found = Find(path);
    if (!found) return nullptr;

    Slot& slot = *found;
    try {
        // An asset already in the slot may still be in the middle of its decode. Giving it back is
        // what ends a loop of references.
        if (!slot.m_Asset) DecodeIndexedAsset(*slot.m_Indexed, m_Archive, *this, slot.m_Asset);
    } catch (const std::exception& fault) {
        // A failed reference is wrapped again at each level, as in "Cannot load a: Cannot load b:
        // ...".
        throw BundleError(fmt::format("Cannot load {}: {}", path, fault.what()));
    }
    return slot.m_Asset;
}

std::vector<std::string> Bundle::TakePathsOf(std::unordered_set<const Asset*>& assets) const {
    std::vector<std::string> paths;
    for (const Slot& slot : m_Slots) {
        // Erasing from the caller's set means that an asset shared by two bundles is reported only
        // by the first one asked.
        if (slot.m_Asset && assets.erase(slot.m_Asset.get()) > 0) paths.emplace_back(slot.Path());
    }
    return paths;
}

void Bundle::ShareDecodedTextures(const Bundle& other) {
    for (const Slot& theirs : other.m_Slots) {
        if (!theirs.m_Asset || !IsAtlas(*theirs.m_Indexed)) continue;
        Slot* const mine = Find(theirs.Path());
        if (mine && !mine->m_Asset && IsAtlas(*mine->m_Indexed)) mine->m_Asset = theirs.m_Asset;
    }
}

void Bundle::ShareDecodedFonts(const Bundle& other) {
    for (Slot& mine : m_Slots) {
        if (mine.m_Asset || mine.m_Indexed->m_Kind != AssetKind::kFont) continue;
        const Slot* const theirs = other.Find(mine.Path());
        // The bytes are compared last, as that reads from both archives.
        if (theirs && theirs->m_Asset && theirs->m_Indexed->m_Kind == AssetKind::kFont &&
            m_Archive->HoldsTheSame(*mine.m_Indexed, *other.m_Archive))
            mine.m_Asset = theirs->m_Asset;
    }
}

std::vector<std::string> Bundle::ListedPaths() const {
    std::vector<std::string> paths;
    // Walks the index, not the slots, which are in path order and leave out what is stored
    // elsewhere.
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
    // When a path is stored here but fails to load, the error goes to the caller and the other
    // bundles are not tried.
    return Contains(path) ? Load(path) : m_References.FindAsset(path);
}

std::string Bundle::ReadScene(std::string_view path) {
    const Slot* const slot = Find(path);
    if (!slot) throw std::out_of_range(fmt::format("{} holds no {}", m_Name, path));
    // Read from the archive at each call, since the text of a scene is not kept in its slot.
    return m_Archive->Read(*slot->m_Indexed).m_Bytes;
}

std::vector<std::string> Bundle::ScenePaths() const {
    std::vector<std::string> paths;
    for (const IndexEntry& indexed : m_Archive->Index()) {
        if (indexed.m_Kind == AssetKind::kScene) paths.emplace_back(indexed.m_Path);
    }
    return paths;
}

}  // namespace ebrin
