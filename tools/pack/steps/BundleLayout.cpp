/*
 * Turns checked content into a plan of bundles: what each one stores, in what order, and which
 * others it depends on. Items arrive with a bundle already named. Cycles between bundles are
 * broken first by moving items into linked bundles, then the built-in bundle is filled with
 * copies, and only after that are the dependencies gathered and the assets moved into the plan.
 * The passes share the content and the plan and change both, so their order matters.
 */
#include "pack/steps/BundleLayout.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "engine/content/Content.h"
#include "engine/core/Strings.h"

namespace ebrin::pack {
namespace {

constexpr std::string_view kCatalogueFolder = "catalogues/";
constexpr std::string_view kSceneFolder = "scenes/";
constexpr std::string_view kSkinFolder = "skins/";

using Names = std::set<std::string>;

/// All that can be reached from `start` in one step or more.
template <class Neighbours>
Names ReachableFrom(const Names& start, Neighbours neighboursOf) {
    // `start` itself is not put in, so a name from it turns up here only when some path leads back
    // to it. MergeCycles recognises a cycle by that.
    Names reached;
    for (std::vector pending(start.begin(), start.end()); !pending.empty();) {
        const std::string from = std::move(pending.back());
        pending.pop_back();
        for (const std::string& next : neighboursOf(from)) {
            // A name is followed only the first time it is found, which ends the walk when
            // references run in a circle.
            if (reached.insert(next).second) pending.push_back(next);
        }
    }
    return reached;
}

/// The built-in bundle is always open, so nothing needs to depend on it.
std::map<std::string, Names> DirectDependencies(const ContentSet& content) {
    std::map<std::string, Names> dependencies;
    std::vector<std::string> errors;
    for (const auto& [path, item] : content) {
        for (const std::string& reference : item.m_References) {
            const std::string& bundle = content.at(reference).m_Bundle;
            if (bundle == item.m_Bundle || bundle == Content::kBuiltInBundle) continue;
            if (bundle.starts_with(kSceneFolder)) {
                errors.push_back(fmt::format("{}: {} is closed with its scene; move it out of {}", item.m_Source,
                                             reference, kSceneFolder));
            }
            // References from the built-in bundle go through the scene check above but give no
            // dependency, since CompleteBuiltIn copies what they reach.
            if (item.m_Bundle != Content::kBuiltInBundle) dependencies[item.m_Bundle].insert(bundle);
        }
    }
    ThrowIfAny(errors);
    return dependencies;
}

/// Bundles that need each other keep only their lists; what they stored moves to one bundle that they all depend on.
void MergeCycles(ContentSet& content, BundlePlan& plan) {
    auto direct = DirectDependencies(content);
    std::map<std::string, Names> needs;
    for (const auto& [name, bundle] : plan) {
        // `direct[from]` adds an empty set for a bundle without dependencies, so there is a set to
        // refer to in either case.
        needs[name] = ReachableFrom({name}, [&](const std::string& from) -> const Names& { return direct[from]; });
    }

    for (auto& [path, item] : content) {
        // A copy, because `m_Bundle` is overwritten below while the old name is still needed.
        const std::string home = item.m_Bundle;
        if (!needs[home].contains(home)) continue;
        // Bundles of one cycle reach the same names, so they all find the same first one and agree
        // on the new bundle. If skins/blue and skins/red need each other, both find skins/blue,
        // and their items go to linked/skins-blue.
        const auto first =
            std::ranges::find_if(needs[home], [&](const std::string& other) { return needs[other].contains(home); });
        item.m_Bundle = "linked/" + ReplaceAll(*first, "/", "-");
        plan[home].m_Dependencies.insert(item.m_Bundle);
        // The moved asset goes unlisted and an entry without bytes takes its place in the old
        // bundle, so the path is still listed there, and only there.
        if (std::exchange(item.m_Packed.m_Listed, false)) {
            plan[home].m_Assets.push_back({.m_Path = path, .m_Kind = AssetKind::kElsewhere, .m_Listed = true});
        }
    }
}

/// It is used before anything is downloaded, so it carries a copy of all it refers to.
void CompleteBuiltIn(ContentSet& content, BundlePlan& plan) {
    Names own;
    for (auto& [path, item] : content) {
        if (item.m_Bundle != Content::kBuiltInBundle) continue;
        item.m_Packed.m_Listed = item.m_Packed.m_Kind != AssetKind::kScene;
        own.insert(path);
    }
    PlannedBundle& builtIn = plan[Content::kBuiltInBundle];
    for (const std::string& path :
         ReachableFrom(own, [&](const std::string& from) -> const Names& { return content.at(from).m_References; })) {
        // A copy: the original stays in its own bundle. It must still be whole, so this has to run
        // before LayOutBundles moves the assets out.
        if (!own.contains(path)) builtIn.m_Assets.emplace_back(content.at(path).m_Packed).m_Listed = false;
    }
}

}  // namespace

// For example, skins/red/hat.svg gives skins/red, scenes/town.xml gives scenes/town,
// catalogues/main/list.xml gives main, and a file in some other folder such as icons gives
// shared/icons.
std::string BundleNameOf(std::string_view assetPath) {
    const auto parts = Split(assetPath, '/');
    if (assetPath.starts_with(kCatalogueFolder)) return std::string(parts[1]);
    if (assetPath.starts_with(kSceneFolder)) return fmt::format("{}{}", kSceneFolder, Split(parts[1], '.').front());
    if (assetPath.starts_with(kSkinFolder)) return std::string(assetPath.substr(0, assetPath.rfind('/')));
    if (parts[0] == Content::kBuiltInBundle) return Content::kBuiltInBundle;
    return fmt::format("shared/{}", parts[0]);
}

BundlePlan LayOutBundles(ContentSet content, const SourceTree& sources) {
    BundlePlan plan;
    // The client asks for every catalogue, even one that has no entry.
    for (const auto& [file, text] : sources.Files()) {
        if (file.starts_with(kCatalogueFolder) && Split(file, '/').size() > 2) plan[BundleNameOf(file)];
    }
    // Bundles need their entry before MergeCycles, which works out what can be reached for the
    // names in the plan.
    for (const auto& [path, item] : content) plan[item.m_Bundle];

    MergeCycles(content, plan);
    CompleteBuiltIn(content, plan);
    // Worked out afresh, because MergeCycles has changed the bundles of items. Merging keeps the
    // dependencies on linked bundles that it added.
    for (auto& [name, dependencies] : DirectDependencies(content)) plan[name].m_Dependencies.merge(dependencies);
    for (auto& [path, item] : content) plan[item.m_Bundle].m_Assets.push_back(std::move(item.m_Packed));

    for (auto& [name, bundle] : plan) {
        // The classic form: clang's checks cannot yet read the subrange that the ranges form returns.
        const auto listed = [](const PackedAsset& asset) { return asset.m_Listed; };
        const auto unlisted = std::stable_partition(bundle.m_Assets.begin(), bundle.m_Assets.end(), listed);
        // Only the listed front part is sorted; the unlisted assets behind it keep the order in
        // which they were added.
        std::ranges::sort(bundle.m_Assets.begin(), unlisted, NaturalLess, &PackedAsset::m_Path);
    }
    return plan;
}

}  // namespace ebrin::pack
