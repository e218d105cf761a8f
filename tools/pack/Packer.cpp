/*
 * Turns a content folder into served bundles and packaged files. Content is imported, expanded and
 * checked, then laid out into a plan that is written through the same cache the import used. The
 * sources and the cache outlive every step that takes them.
 */
#include "pack/Packer.h"

#include "engine/content/BundleManifest.h"
#include "pack/art/HeldPixelFormats.h"
#include "pack/importers/ExpandWildcards.h"
#include "pack/steps/CheckContent.h"
#include "pack/steps/DrawDesktopIcons.h"
#include "pack/steps/ImportSources.h"
#include "pack/steps/WriteBundles.h"

namespace ebrin::pack {
namespace {

std::string ToolVersion(const std::filesystem::path& toolSources) {
    if (toolSources.empty()) return {};
    std::string all;
    // The map is walked in path order, so the hash doesn't depend on the order in which the disk
    // lists its files.
    for (const auto& [file, text] : ReadFolder(toolSources)) all += text;
    return BundleHash(all);
}

}  // namespace

PackSummary Pack(const PackOptions& options) {
    const SourceTree sources(options.m_Sources);
    const BuildCache cache(options.m_Cache, ToolVersion(options.m_ToolSources));
    const HeldPixelFormats formats;

    ContentSet content = ImportSources(sources, cache);
    ExpandWildcards(content);
    CheckContent(content);
    // Drawn before anything is written, so an icon that throws leaves the bundles untouched.
    const std::map<std::string, std::string> icons = DrawDesktopIcons(sources);

    // Counted now, because the content is moved away on the next line.
    const std::size_t assets = content.size();
    const BundlePlan plan = LayOutBundles(std::move(content), sources);
    const int changed = WriteBundles(plan, cache, options.m_Served, options.m_Packaged);
    for (const auto& [file, png] : icons) WriteIfChanged(options.m_Packaged / file, png);
    cache.Prune();
    return {assets, plan.size(), changed};
}

}  // namespace ebrin::pack
