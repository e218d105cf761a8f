/*
 * Turns source files into content in two parallel rounds with a sequential step between them. The
 * first round imports each file or takes its former result from the cache. CollectItems then files
 * the assets under their paths and groups the loose sprites, and the second round packs each group
 * into an atlas. Atlas jobs point into the source jobs, which must therefore stay unchanged until
 * the second round is over.
 */
#include "pack/steps/ImportSources.h"

#include <algorithm>

#include "engine/content/BundleArchive.h"
#include "engine/content/BundleManifest.h"
#include "engine/content/PackedSprite.h"
#include "pack/Import.h"
#include "pack/Parallel.h"
#include "pack/SourceError.h"
#include "pack/art/Atlas.h"
#include "pack/steps/BundleLayout.h"

namespace ebrin::pack {
namespace {

/// In a cached import, a file that the importer read. The details hold its hash.
constexpr char kFileReadKind[] = "file-read";
// How many characters of the hash go into a texture's path.
constexpr std::size_t kAtlasNameDigits = 12;

struct SourceJob {
    std::string m_File;
    std::vector<PackedAsset> m_Assets;
    /// Set when the assets came from the cache: the pixels of loose sprites are then still in here.
    std::unique_ptr<BundleArchive> m_Cached;
    std::vector<std::string> m_FilesIncluded;
    // Kept rather than thrown, because only CollectItems can tell whether the file is a fragment,
    // whose failure to import alone does not count.
    std::string m_Error;
};

struct AtlasJob {
    std::string m_Bundle;
    // The source stands beside its sprite because the pixels may still be in the source's cached
    // archive.
    std::vector<std::pair<const SourceJob*, const PackedAsset*>> m_Sprites;
    std::vector<PackedAsset> m_Assets;
};

bool IsOnlyAPart(const std::string& file) {
    // _desktop/icons.svg and scenes/_row.xml are parts, scenes/big_row.xml is not. The slash in
    // front lets a name at the very start match too.
    return ("/" + file).find("/_") != std::string::npos;
}

std::string HashOfSource(const SourceTree& sources, const std::string& file) {
    const std::string* text = sources.Find(file);
    // A missing file has an empty hash, so a recorded file that has since been removed makes the
    // cached import stale.
    return text ? BundleHash(*text) : "";
}

/// Null when there is no such result, or it is damaged.
std::unique_ptr<BundleArchive> FindCachedAssets(const BuildCache& cache, const std::string& key) {
    try {
        return std::make_unique<BundleArchive>(cache.Find(key).value_or(""));
    } catch (const BundleError&) {
        return nullptr;
    }
}

// Checks the recorded files before it takes anything, so when it gives false the job is untouched
// and can be imported afresh.
bool TakeFromCache(SourceJob& job, std::unique_ptr<BundleArchive> cached, const SourceTree& sources) {
    const auto isStale = [&](const IndexEntry& entry) {
        return entry.m_Kind == kFileReadKind && entry.m_Details != HashOfSource(sources, std::string(entry.m_Path));
    };
    if (!cached || std::ranges::any_of(cached->Index(), isStale)) return false;

    for (const IndexEntry& entry : cached->Index()) {
        if (entry.m_Kind == kFileReadKind) continue;
        // The pixels of loose sprites are left in the archive, as they are needed only if their
        // atlas has to be built again.
        job.m_Assets.push_back(entry.m_Kind == kLooseSpriteKind ? entry.WithBytes({}) : cached->Read(entry));
    }
    job.m_Cached = std::move(cached);
    return true;
}

void RunSourceJob(SourceJob& job, const SourceTree& sources, const BuildCache& cache) {
    // ImportSources makes jobs only for files that have an importer, so there is one to
    // dereference.
    const auto& [ending, importer] = *FindImporter(job.m_File);
    Import import(sources, job.m_File, ending);
    // The key covers what is known before the import. Which other files the importer reads comes
    // to light only while it runs, so those are recorded with the result and compared in
    // TakeFromCache.
    const std::string key = cache.KeyOf(job.m_File + '\n' + import.FolderSettings().ToText() + '\n' + import.Text());
    if (TakeFromCache(job, FindCachedAssets(cache, key), sources)) return;

    try {
        importer(import);
        job.m_Assets = import.TakeAssets();
    } catch (const ContentError& error) {
        job.m_Error = error.what();
    } catch (const std::exception& error) {
        job.m_Error = fmt::format("{}: {}", job.m_File, error.what());
    }
    job.m_FilesIncluded = import.FilesIncluded();
    // A failure is not stored, so the next run tries the file again and can report the error
    // again.
    if (!import.MayBeCached() || !job.m_Error.empty()) return;

    // A copy, because the job's own assets go on to CollectItems and must not include the records
    // of files read.
    std::vector<PackedAsset> record = job.m_Assets;
    for (const std::string& file : import.FilesRead())
        record.push_back({file, kFileReadKind, HashOfSource(sources, file)});
    cache.Store(key, BundleArchive::Write(record));
}

void RunAtlasJob(AtlasJob& job, const BuildCache& cache) {
    std::string contents;
    // Sprites from the cache have no pixels here, so the key rests on paths and details alone.
    // Whatever changes a picture must therefore show in its details.
    for (const auto& [source, sprite] : job.m_Sprites) contents += sprite->m_Path + '\t' + sprite->m_Details + '\n';
    const std::string key = cache.KeyOf(contents);
    if (const auto cached = FindCachedAssets(cache, key)) {
        for (const IndexEntry& entry : cached->Index()) job.m_Assets.push_back(cached->Read(entry));
        return;
    }

    std::vector<PackedAsset> looseSprites;
    for (const auto& [source, sprite] : job.m_Sprites) {
        // Sprites of one source can fall into different groups, so several atlas jobs may read the
        // same archive at once.
        looseSprites.push_back(source->m_Cached ? source->m_Cached->Read(*sprite) : *sprite);
    }
    // Named for what it holds, so that a sprite never meets the texture of another version of the content.
    job.m_Assets =
        BuildAtlas(looseSprites, PackedSprite::kTextureFolder + BundleHash(contents).substr(0, kAtlasNameDigits));
    cache.Store(key, BundleArchive::Write(job.m_Assets));
}

/// Leaves loose sprites to the atlas jobs that it gives.
std::vector<AtlasJob> CollectItems(std::vector<SourceJob>& jobs, ContentSet& content) {
    std::set<std::string> fragments;
    // Gathered from all jobs first, since a file can be included by one that comes later in the
    // list.
    for (const SourceJob& job : jobs) fragments.insert(job.m_FilesIncluded.begin(), job.m_FilesIncluded.end());

    std::vector<std::string> errors;
    std::map<std::string, AtlasJob> atlases;
    for (SourceJob& job : jobs) {
        const bool isFragment = fragments.contains(job.m_File);
        if (!job.m_Error.empty() && !isFragment) errors.push_back(job.m_Error);

        for (PackedAsset& asset : job.m_Assets) {
            ContentItem& item = content[asset.m_Path];
            // A new item has no source yet, so one that has a source means that the path was
            // already made. Both files are named, and the check goes on to find further clashes.
            if (!item.m_Source.empty())
                errors.push_back(fmt::format("{}: {} also makes {}", job.m_File, item.m_Source, asset.m_Path));
            item.m_Source = job.m_File;
            item.m_Bundle = BundleNameOf(asset.m_Path);
            item.m_IsFragment = isFragment;
            if (asset.m_Kind != kLooseSpriteKind) {
                item.m_Packed = std::move(asset);
                continue;
            }
            // The bundle is part of the group's key, so a sprite and its texture start out in the
            // same bundle.
            AtlasJob& atlas = atlases[fmt::format("{}\t{}", item.m_Bundle, AtlasGroupOf(asset))];
            atlas.m_Bundle = item.m_Bundle;
            atlas.m_Sprites.emplace_back(&job, &asset);
        }
    }
    ThrowIfAny(errors);

    std::vector<AtlasJob> atlasJobs;
    atlasJobs.reserve(atlases.size());
    // The jobs are run by index, which a map does not offer.
    for (auto& [group, atlas] : atlases) atlasJobs.push_back(std::move(atlas));
    return atlasJobs;
}

}  // namespace

ContentSet ImportSources(const SourceTree& sources, const BuildCache& cache) {
    std::vector<SourceJob> jobs;
    for (const auto& [file, text] : sources.Files()) {
        if (FindImporter(file) && !IsOnlyAPart(file)) jobs.push_back({file});
    }
    ThrowIfAny(RunInParallel(jobs.size(), [&](std::size_t i) { RunSourceJob(jobs[i], sources, cache); }));

    ContentSet content;
    std::vector<AtlasJob> atlases = CollectItems(jobs, content);
    ThrowIfAny(RunInParallel(atlases.size(), [&](std::size_t i) { RunAtlasJob(atlases[i], cache); }));

    for (AtlasJob& atlas : atlases) {
        for (PackedAsset& asset : atlas.m_Assets) {
            // For a sprite this is the item that CollectItems made, with its source and fragment
            // mark; a texture gets a new item without a source.
            ContentItem& item = content[asset.m_Path];
            item.m_Bundle = atlas.m_Bundle;
            // CheckContent does not load sprites for their own sake, so their need for the texture
            // is noted here, before the details are moved away.
            if (asset.m_Kind == AssetKind::kSprite)
                item.m_References.emplace(PackedSprite::TexturePathOf(asset.m_Details));
            item.m_Packed = std::move(asset);
        }
    }
    return content;
}

}  // namespace ebrin::pack
