#pragma once

#include <filesystem>

#include "pack/BuildCache.h"
#include "pack/steps/BundleLayout.h"

namespace ebrin::pack {

/// Lays `served` out as a content host serves it, for every platform, and puts the built-in bundle into `packaged`.
/// Files that are right already are left alone. Gives the number of bundles that changed.
int WriteBundles(const BundlePlan& plan, const BuildCache& cache, const std::filesystem::path& served,
                 const std::filesystem::path& packaged);

}  // namespace ebrin::pack
