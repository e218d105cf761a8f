#pragma once

#include "engine/content/Bundle.h"

namespace ebrin::sandbox {

/// Opens the manifest and every bundle straight from where the build has packed them. Throws when it has not.
std::vector<BundleRef> OpenPackedBundles();

}  // namespace ebrin::sandbox
