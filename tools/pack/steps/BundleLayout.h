#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "pack/ContentSet.h"
#include "pack/SourceTree.h"

namespace ebrin::pack {

struct PlannedBundle {
    /// In bundle order.
    std::vector<PackedAsset> m_Assets;
    std::set<std::string> m_Dependencies;
};

/// By name.
using BundlePlan = std::map<std::string, PlannedBundle>;

/// The bundle that the folders of a path stand for.
std::string BundleNameOf(std::string_view assetPath);

/// Shares the assets out. No bundle depends on itself, however the assets refer to each other, and the built-in one
/// depends on none.
BundlePlan LayOutBundles(ContentSet content, const SourceTree& sources);

}  // namespace ebrin::pack
