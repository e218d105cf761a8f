/*
 * Fetches the manifest bundle and keeps its manifest in m_AssetManifest, where later bundle
 * requests look up hashes and dependencies. The fetch exists as a routine that reports through
 * callbacks and as a call that blocks; both can lead to StoreManifest.
 */
#include "engine/content/BundleManifest.h"
#include "engine/content/BundleRequest.h"
#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "foundation/content/ContentPaths.h"
#include "foundation/content/LoaderAndUpdater.h"

namespace ebrin {

AssetRef<BundleManifest> LoaderAndUpdater::m_AssetManifest;
BundleRef LoaderAndUpdater::m_BundleSync;
ON_PROCESS_RESET(LoaderAndUpdater::m_AssetManifest = nullptr, LoaderAndUpdater::m_BundleSync = nullptr);

Routine LoaderAndUpdater::DownloadAssetBundle(std::string url, BundleAction result, ErrorAction error) {
    // A cached request needs a hash out of the manifest, which is the very thing still to be
    // fetched.
    BundleRequest request = BundleRequest::Uncached(url);
    co_await LoaderScriptable::WaitFor(request);
    if (request.Error().empty()) {
        result(request.Open());
    } else {
        LoaderScriptable::LogFailure(url, request);
        if (error) error(request.Error());
    }
}

void LoaderAndUpdater::DownloadAssetBundleSync(const std::string& url, const BundleAction& result) {
    BundleRequest request = BundleRequest::Uncached(url);
    Log::Info("Waiting for Loader");
    request.Wait();
    // On failure `result` is not called, and m_BundleSync keeps the bundle it had.
    if (!request.Error().empty()) return LoaderScriptable::LogFailure(url, request);
    m_BundleSync = request.Open();
    result(m_BundleSync);
}

void LoaderAndUpdater::StoreManifest(const BundleRef& bundle) {
    auto manifest = std::dynamic_pointer_cast<BundleManifest>(bundle->Load(BundleManifest::kAssetPath));
    // Thrown before the assignment, so a manifest stored earlier stays in use. An asset of another
    // type ends here as well, since the cast then gives null.
    if (!manifest) throw BundleError("The bundle holds no manifest");
    m_AssetManifest = std::move(manifest);
}

void LoaderAndUpdater::StartLoadAssetsSync() {
    DownloadAssetBundleSync(Utils::ManifestAddress(), [](const BundleRef& bundle) {
        Content::Close(bundle);
        // A BundleError is not caught on this path and reaches the caller of StartLoadAssetsSync,
        // whereas a failed transfer is only logged.
        StoreManifest(bundle);
        Log::Info("Loader Manifest Done => {}", m_AssetManifest->Name());
    });
}

}  // namespace ebrin
