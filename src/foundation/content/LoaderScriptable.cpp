/*
 * Fetches bundles by name, either in routines that wait frame by frame or in a call that blocks.
 * The manifest must be loaded first, as it gives each bundle's hash and dependencies. The routines
 * see to the dependencies before the bundle itself, and a dependency that fails is logged without
 * stopping the rest.
 */
#include "foundation/content/LoaderScriptable.h"

#include "engine/content/BundleManifest.h"
#include "engine/content/BundleRequest.h"
#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Strings.h"
#include "foundation/content/ContentPaths.h"
#include "foundation/content/LoaderAndUpdater.h"

namespace ebrin::LoaderScriptable {
namespace {

bool IsStandaloneBundle(std::string_view bundleName) {
    // Only the first folder counts: "standalone/a" matches, "a/standalone" does not.
    return Split(bundleName, '/').front() == "standalone";
}

const BundleManifest& LoadedManifest() {
    // Stops a call that comes too early with a clear error instead of following a null pointer.
    if (!LoaderAndUpdater::m_AssetManifest) throw std::logic_error("No bundle can be fetched before the manifest");
    return *LoaderAndUpdater::m_AssetManifest;
}

}  // namespace

BundleRef m_AssetsBundle;
ON_PROCESS_RESET(m_AssetsBundle = nullptr);

Routine DownloadAssetBundle(Ref<Component> host, std::string bundleName, BundleAction result, ProgressAction progress,
                            ErrorAction error, bool andLoad) {
    // Ends without calling any of the actions, so a caller cannot take silence for a loaded
    // bundle.
    if (IsStandaloneBundle(bundleName)) co_return;

    for (const std::string& dependency : DependenciesOf(bundleName)) {
        if (Content::FindOpen(dependency)) continue;
        // Dependencies get no progress action, so the caller's fraction covers the named bundle
        // alone. They do get the error action, which may therefore be called several times in one
        // fetch.
        const RoutineHandle fetch = host->StartRoutine(DownloadAssetBundle(host, dependency, {}, {}, error, andLoad));
        co_await fetch;
    }

    // Without `andLoad` the bundle is only prefetched: it is not opened, and `result` is never
    // called.
    BundleRequest request = andLoad ? RequestBundle(bundleName) : PrefetchBundle(bundleName);
    co_await WaitFor(request, progress);
    if (!request.Error().empty()) {
        Log::Error("{} {}", request.Error(), bundleName);
        if (error) error(request.Error());
    } else if (andLoad) {
        // Opened even when there is no `result`, as is the case for the dependencies above.
        const BundleRef bundle = request.Open();
        if (result) result(bundle);
    }
}

void DownloadAssetBundleSync(const std::string& bundleName, const BundleAction& result) {
    if (IsStandaloneBundle(bundleName)) return;

    // Unlike the routine, this does not look at dependencies; a caller that needs them has to open
    // them beforehand. A failure is only logged, and `result` is then not called.
    BundleRequest request = RequestBundle(bundleName);
    if (!request.IsDone()) Log::Info("Wait web request operation");
    request.Wait();
    if (!request.Error().empty()) return Log::Error("{}", request.Error());

    const BundleRef bundle = request.Open();
    if (result) result(bundle);
}

BundleRequest RequestBundle(const std::string& bundleName) {
    return BundleRequest::Cached(Utils::BundleAddress(bundleName), bundleName, LoadedManifest().HashOf(bundleName));
}

BundleRequest PrefetchBundle(const std::string& bundleName) {
    return BundleRequest::Prefetch(Utils::BundleAddress(bundleName), bundleName, LoadedManifest().HashOf(bundleName));
}

Routine OpenDependencies(std::string bundleName) {
    for (const std::string& dependency : DependenciesOf(bundleName)) {
        if (Content::FindOpen(dependency)) continue;
        // Goes depth first, so that whatever a dependency needs is opened before it. If A needs B
        // and B needs C, C is opened, then B, and A is left to the caller. Should A list C as
        // well, after B, the check above skips it.
        co_await OpenDependencies(dependency);
        BundleRequest request = RequestBundle(dependency);
        co_await WaitFor(request);
        if (request.Error().empty()) {
            request.Open();
        } else {
            Log::Error("{} {}", request.Error(), dependency);
        }
    }
}

std::vector<std::string> DependenciesOf(std::string_view bundleName) {
    return LoadedManifest().AllDependencies(bundleName);
}

// Holds only a reference, so the request must live until this ends; the callers here keep it in
// their own frames. A request that is already done returns at once, without a call to `progress`.
Routine WaitFor(BundleRequest& request, ProgressAction progress) {
    while (!request.IsDone()) {
        if (progress) progress(request.Progress());
        co_await NextFrame{};
    }
}

void LogFailure(const std::string& url, const BundleRequest& request) {
    Log::Error("{}", url);
    Log::Error("{}", request.Error());
}

BundleRef OpenPackaged(std::string_view path, std::string_view typeName) {
    try {
        BundleRef bundle = Content::OpenPackaged(path);
        // A null result leaves the bundle kept from before in place, while an exception clears it
        // below.
        if (bundle) m_AssetsBundle = bundle;
        return bundle;
    } catch (const std::runtime_error&) {
        Log::Warning("WARNING - Failed to load AssetBundle {}", typeName);
        // Assigns and returns null in one step, so the caller sees the failure as a null bundle
        // and not as an exception.
        return m_AssetsBundle = nullptr;
    }
}

}  // namespace ebrin::LoaderScriptable
