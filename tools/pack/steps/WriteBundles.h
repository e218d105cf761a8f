#pragma once

#include <filesystem>
#include <string_view>

#include "pack/BuildCache.h"
#include "pack/steps/BundleLayout.h"

namespace ebrin::pack {

/// Leaves a file that holds those bytes already alone, so that what depends on it is not made again. Gives whether it
/// wrote.
bool WriteIfChanged(const std::filesystem::path& file, std::string_view bytes);

/// Lays `served` out as a content host serves it, for every platform, and puts the built-in bundle into `packaged`.
/// Files that are right already are left alone. Gives the number of bundles that changed.
int WriteBundles(const BundlePlan& plan, const BuildCache& cache, const std::filesystem::path& served,
                 const std::filesystem::path& packaged);

}  // namespace ebrin::pack
