/*
 * Reads bundles from the packed folder into memory and opens them, with no server between.
 */
#include "sandbox/PackedBundles.h"

#include "engine/content/BundleArchive.h"
#include "engine/content/BundleManifest.h"
#include "engine/content/Content.h"
#include "engine/platform/Files.h"
#include "foundation/content/ContentPaths.h"
#include "foundation/content/LoaderAndUpdater.h"
#include "sandbox/ContentHost.h"

namespace ebrin::sandbox {
namespace {

BundleRef OpenFromDisk(const std::string& name) {
    const auto file = ContentHost::PackedFolder() / Utils::GetAllCDNPathForPlatform() / name;
    auto bytes = Files::Read(file);
    // One absent file ends the whole opening, so a caller gets all the bundles or an exception.
    if (!bytes) throw BundleError("The content has not been packed: there is no " + file.string());
    return Content::Open(name, std::make_shared<BundleArchive>(std::move(*bytes)));
}

}  // namespace

std::vector<BundleRef> OpenPackedBundles() {
    // The manifest has to be stored first, because the names in the loop below are read from it.
    LoaderAndUpdater::StoreManifest(OpenFromDisk(Utils::GetCDNPathForPlatform()));
    std::vector<BundleRef> bundles;
    for (const std::string& name : LoaderAndUpdater::m_AssetManifest->BundleNames())
        bundles.push_back(OpenFromDisk(name));
    return bundles;
}

}  // namespace ebrin::sandbox
