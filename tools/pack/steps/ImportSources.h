#pragma once

#include "pack/BuildCache.h"
#include "pack/ContentSet.h"
#include "pack/SourceTree.h"

namespace ebrin::pack {

/// Runs the importer of every source that has changed, and lays the sprites of each bundle out in atlases.
ContentSet ImportSources(const SourceTree& sources, const BuildCache& cache);

}  // namespace ebrin::pack
