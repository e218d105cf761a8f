/*
 * Writes a bundle plan to disk: the built-in bundle into one folder, the others into each
 * platform's folder with a manifest of their hashes and dependencies. Archives come from the cache
 * when their contents are unchanged, and files are rewritten only when their bytes differ. Former
 * bundles are removed first, then the new ones are written in parallel, and the manifest comes
 * last because it needs all the hashes.
 */
#include "pack/steps/WriteBundles.h"

#include <atomic>

#include <fmt/core.h>

#include "engine/content/BundleArchive.h"
#include "engine/content/BundleManifest.h"
#include "engine/content/Content.h"
#include "engine/core/Enum.h"
#include "engine/platform/Files.h"
#include "foundation/content/ContentPaths.h"
#include "pack/Parallel.h"

namespace ebrin::pack {
namespace {

namespace fs = std::filesystem;

std::string ArchiveOf(const PlannedBundle& bundle, const BuildCache& cache) {
    std::string contents;
    for (const PackedAsset& asset : bundle.m_Assets) {
        // The key covers path, kind, listing, details and bytes in bundle order, so a change in
        // any of them makes a new archive.
        contents += asset.m_Path + '\t' + asset.m_Kind + (asset.m_Listed ? "\t1\t" : "\t0\t") + asset.m_Details + '\t';
        if (!asset.m_Bytes.empty()) contents += BundleHash(asset.m_Bytes);
        contents += '\n';
    }
    const std::string key = cache.KeyOf(contents);
    if (auto cached = cache.Find(key)) return std::move(*cached);

    std::string bytes = BundleArchive::Write(bundle.m_Assets);
    cache.Store(key, bytes);
    return bytes;
}

std::set<fs::path> PlatformFolders(const fs::path& served) {
    std::set<fs::path> folders;
    for (const Enumerator& platform : Enumerators<DevicePlatform>()) {
        const std::string name = Utils::GetCDNPathForPlatform(static_cast<DevicePlatform>(platform.m_Value));
        // Platforms that share a name share one folder in the set, and a platform without a name
        // gets none.
        if (!name.empty()) folders.insert(served / Utils::GetCDNPathOfVersion() / name);
    }
    return folders;
}

/// Also clears the way where a folder of bundles takes the name of a former bundle, or the other way round.
void RemoveFormerBundles(const fs::path& folder, const BundlePlan& plan) {
    if (!fs::exists(folder)) return;
    std::vector<fs::path> former;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().lexically_relative(folder);
        // A path goes if it is a folder where the plan has a bundle, or a file where the plan has
        // none. With only skins/red planned, the folder skins stays and the file skins/old goes.
        // The file named like the folder itself is the manifest, which the plan does not hold.
        if (entry.is_directory() == plan.contains(name) && name != folder.filename()) former.push_back(entry);
    }
    // Removed only after the walk, since deleting during it could upset the iterator. A path that
    // went with its folder is simply not found.
    for (const fs::path& path : former) fs::remove_all(path);
}

}  // namespace

bool WriteIfChanged(const fs::path& file, std::string_view bytes) {
    if (Files::Read(file) == bytes) return false;
    Files::Write(file, bytes, {.m_Durable = false});
    return true;
}

int WriteBundles(const BundlePlan& plan, const BuildCache& cache, const fs::path& served, const fs::path& packaged) {
    // LayOutBundles puts the built-in bundle into every plan, so `at` finds it.
    std::atomic<int> changed =
        WriteIfChanged(packaged / Content::kBuiltInBundle, ArchiveOf(plan.at(Content::kBuiltInBundle), cache));

    std::vector<BundleManifest::Entry> entries;
    for (const auto& [name, bundle] : plan) {
        if (name == Content::kBuiltInBundle) continue;
        entries.push_back({name, {}, {bundle.m_Dependencies.begin(), bundle.m_Dependencies.end()}});
    }

    const std::set<fs::path> folders = PlatformFolders(served);
    for (const fs::path& folder : folders) RemoveFormerBundles(folder, plan);
    // Each job changes only its own entry, and the vector no longer grows, so just the shared
    // count has to be atomic.
    ThrowIfAny(RunInParallel(entries.size(), [&](std::size_t i) {
        const std::string bytes = ArchiveOf(plan.at(entries[i].m_Name), cache);
        entries[i].m_Hash = BundleHash(bytes);
        bool written = false;
        // The |= does not stop at the first success, so every folder is written, yet the bundle
        // counts once.
        for (const fs::path& folder : folders) written |= WriteIfChanged(folder / entries[i].m_Name, bytes);
        changed += written;
    }));

    const PackedAsset manifest{.m_Path = BundleManifest::kAssetPath,
                               .m_Kind = AssetKind::kManifest,
                               .m_Bytes = BundleManifest(std::move(entries)).ToText(),
                               .m_Listed = true};
    const std::string bytes = BundleArchive::Write({&manifest, 1});
    // Not counted in the result. An error above ends the run before this point, which leaves the
    // former manifest in place.
    for (const fs::path& folder : folders) WriteIfChanged(folder / folder.filename(), bytes);
    return changed;
}

}  // namespace ebrin::pack
